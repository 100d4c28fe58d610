// The fitedit session: start-up, the prompt cycle and the exit.
#pragma once

#include "inputtools/card_store.h"
#include "inputtools/fitedit/commands.h"

namespace fitedit {

// Acts on one code typed at the prompt (not the empty code that ends the
// editing); the prompt that follows.
Next act(inputtools::CardStore& store, Code code);

// Puts the "*PLOT*" marker on the last sequence that is not deactivated (the
// basic sequence when all are), as the empty code does before the file is
// written back; when the basic sequence's title card gives it no place, says
// so and leaves it out.  False, with the message, when the store has no room
// for the marker line.
bool mark_plotted_sequence(inputtools::CardStore& store);

// Loads FOR001.DAT, answers codes until an empty one, writes the file back
// and stops.  Any earlier end leaves FOR001.DAT as it was.
[[noreturn]] void run();

}  // namespace fitedit
