// The three output modes of tablist: the terminal, the print file
// OUTPUT.DAT, or one data file per table.
#pragma once

#include "listers/tables/session.h"

namespace tablist {

void choose_print_mode(tables::Session& session);
void choose_screen_mode(tables::Session& session);
void choose_file_mode(tables::Session& session);

}  // namespace tablist
