#include "beamview/kept_runs.h"

#include <string_view>

#include "common/record.h"

namespace beamview {
namespace {

// Copies `base` to the first free name of base.0 to base.9, when it exists
// and a name is free.  The command is built from the fixed names and a
// digit only.
void keep(std::string_view base) {
  if (!rec::exists(base)) return;
  for (char digit = '0'; digit <= '9'; ++digit) {
    rec::Text<12> filen;
    rec::text_join(filen.span(), {base, ".", std::string_view(&digit, 1)});
    if (rec::exists(filen)) continue;
    rec::Text<26> command;
    rec::text_join(command.span(), {"cp ", base, " ", filen});
    (void)rec::shell(command);
    return;
  }
}

}  // namespace

void saverun() {
  keep("FOR007.DAT");
  keep("FOR000.DAT");
}

}  // namespace beamview
