// The main display: the beam-line plot of the current run with its kept runs
// (or the second-order plot) in the window, and the command loop.
#pragma once

#include "beamview/shared/window_scale.h"

namespace beamview {

// Draws the picture in the open, erased window and runs the command loop
// until the user ends the program.
[[noreturn]] void main_display(const WindowScale& scale);

}  // namespace beamview
