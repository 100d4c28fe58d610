// FOR002.DAT in the form of a formatted listing, as the second computation
// program writes it: the echoed title card, then the page of the run with one
// line per element and the transfer matrix of the whole line.  The page
// begins with "1*PLOT*" when the run is the one to plot.
#pragma once

#include <vector>

#include "standin/beam_line.h"
#include "standin/input_deck.h"
#include "standin/propagation.h"

namespace standin {

void write_listing(const InputDeck& deck, const BeamLine& line,
                   const std::vector<ElementState>& states, bool plotted);

}  // namespace standin
