// The print menu of the left mouse button: eight entries, each standing for
// an answer of the prompt.
#pragma once

#include "beamview/shared/answer.h"

namespace beamview {

// Shows the menu at the pointer of the MOUSE1 answer until an entry is
// picked and gives its command: a print, a new run, kEnd ("Exit without new
// Action") or kNothing ("No Action").
Command print_menu(const Answer& answer);

}  // namespace beamview
