/*
 * Writes each entry of the display list, in list order, as one line of FOR004.DAT. Both the edited
 * value and the value as read are passed to the line writer.
 */
#include "listers/tablist/display_file_rewrite.h"

#include "common/record.h"
#include "plotfiles/display_parameter_file.h"

namespace tablist {

void rewrite_display_file(const tables::DisplayList& list) {
  using plotfiles::kDisplayParameterUnit;
  rec::rewrite_file(plotfiles::kDisplayParameterFileName, kDisplayParameterUnit, [&] {
    for (const tables::DisplayEntry& e : list) {
      plotfiles::rewrite_display_parameter_line(kDisplayParameterUnit, e.keyword, e.value,
                                                e.value_as_read);
    }
  });
}

}  // namespace tablist
