#include "listers/tablist/display_file_rewrite.h"

#include <sys/stat.h>

#include <cstdio>

#include "common/record.h"
#include "plotfiles/display_parameter_file.h"

namespace tablist {
namespace {

using plotfiles::kDisplayParameterUnit;
constexpr const char* kDisplayFile = "FOR004.DAT";
constexpr const char* kNewDisplayFile = "FOR004.DAT.new";

}  // namespace

void rewrite_display_file(const tables::DisplayList& list) {
  rec::open(kDisplayParameterUnit, kNewDisplayFile, rec::OpenStatus::kUnknown);
  rec::rewind(kDisplayParameterUnit);
  for (const tables::DisplayEntry& e : list) {
    plotfiles::write_display_parameter_line(kDisplayParameterUnit, e.keyword, e.value);
  }
  rec::close(kDisplayParameterUnit);
  struct stat old {};
  if (::stat(kDisplayFile, &old) == 0) ::chmod(kNewDisplayFile, old.st_mode & 07777);
  if (std::rename(kNewDisplayFile, kDisplayFile) != 0) {
    rec::message("FOR004.DAT could not be replaced; the changes are in FOR004.DAT.new.");
  }
}

}  // namespace tablist
