// Replacing FOR004.DAT with the edited display-parameter list.
#pragma once

#include "listers/tables/display_list.h"

namespace tablist {

// Writes the list, one line per entry, as the new FOR004.DAT through the
// safe rewrite of the record library; a failure takes the fatal path, with
// the old file left as it was.
void rewrite_display_file(const tables::DisplayList& list);

}  // namespace tablist
