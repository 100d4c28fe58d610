// Replacing FOR004.DAT so that a crash cannot leave it half-written.
#pragma once

#include "listers/tables/display_list.h"

namespace tablist {

// Writes the list to a new file beside FOR004.DAT, gives it the old file's
// permissions and renames it over the old one.
void rewrite_display_file(const tables::DisplayList& list);

}  // namespace tablist
