// The printed copies: the PostScript copy of what the window shows, written
// to KELVA.PS and handed to the print command of the answer.
#pragma once

#include "beamview/display/display_state.h"
#include "beamview/shared/answer.h"

namespace beamview {

// Writes the copy of that answer (P1, P2, PX, PG, L or C) and prints it; the window has the
// keyboard again afterwards.
void print(Command command, const DisplayState& state);

}  // namespace beamview
