#include "beamview/shared/kept_runs.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "common/record.h"
#include "plotfiles/envelope_curve_file.h"
#include "plotfiles/kept_run_name.h"
#include "plotfiles/second_order_file.h"

namespace beamview {
namespace {

// A copy that failed (a full disk, say) would leave a cut file under the
// name, which every later drawing of the kept runs would fail to read: what
// it left goes, and the name stays free for the next run.
void drop_failed_copy(std::string_view base, const std::string& filen) {
  std::remove(filen.c_str());
  rec::warning(std::string(base) + " not kept: the copy to " + filen +
               " failed, the name stays free.");
}

// Copies `base` to its first free kept-run name, when it exists and a name
// is free.  The command is built from the fixed names and a digit only.
void keep(std::string_view base) {
  if (!rec::exists(base)) return;
  for (int n = 0; n < plotfiles::kKeptRunCount; ++n) {
    const std::string filen = plotfiles::kept_run_name(base, n);
    if (rec::exists(filen)) continue;
    rec::Text<26> command;
    rec::text_join(command.span(), {"cp ", base, " ", filen});
    if (rec::shell(command) != 0) drop_failed_copy(base, filen);
    return;
  }
}

}  // namespace

void saverun() {
  keep(plotfiles::kEnvelopeCurveFileName);
  keep(plotfiles::kSecondOrderFileName);
}

}  // namespace beamview
