// Start-up and end of the table listers.
#pragma once

#include "listers/tables/session.h"

namespace tables {

// Reads the plot title (line 2 of FOR009.DAT) and its length.  Without a
// readable FOR009.DAT: "You have to run Kelvarion first." and the end.
void read_plot_title(Session& session);

// Opens OUTPUT.DAT from its start with the title block; the rows of the
// following tables go to it.
void open_print_file(Session& session);

// Closes OUTPUT.DAT and hands it to the print command.
void print_output_file();

// The exit record; the print file printed when print mode is on; the end.
[[noreturn]] void exit_sequence(Session& session);

}  // namespace tables
