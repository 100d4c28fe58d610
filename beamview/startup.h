// The start of beamview: the mode chosen by the first argument.
#pragma once

namespace beamview {

// Opens the window of the mode and runs it; "K" keeps the run without a
// window.  Every mode ends the program.
[[noreturn]] void start_mode();

}  // namespace beamview
