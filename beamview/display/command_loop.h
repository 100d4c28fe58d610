// The command loop of the main display: the prompt in the window, the
// print menu on the left button, the element inspector on the right one,
// the printed copies, new runs and the end.
#pragma once

#include "beamview/display/display_state.h"

namespace beamview {

// Runs the loop until the user asks for a full redraw; every other way out
// ends the program.
void command_loop(DisplayState& state);

}  // namespace beamview
