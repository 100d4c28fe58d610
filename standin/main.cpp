// standin_optics: a stand-in for the outside optics computation.  It reads
// the beam line of FOR001.DAT, propagates the beam to first order and writes
// the result files that the suite reads.  Physical precision is not its aim;
// its files are consistent and deterministic.
#include <algorithm>
#include <string>

#include "common/record.h"
#include "standin/beam_line.h"
#include "standin/input_deck.h"
#include "standin/listing_file.h"
#include "standin/propagation.h"
#include "standin/result_files.h"

int main(int argc, char** argv) {
  rec::start(argc, argv);
  rec::Text<20> option;
  rec::arg(1, option);
  const bool listing = option == "--listing";
  if (!listing && !option.is_blank()) {
    rec::message("usage: standin_optics [--listing]");
    rec::exit_program(2);
  }

  standin::InputDeck deck;
  standin::BeamLine line;
  std::string error;
  if (!standin::read_deck(deck, error) || !standin::build_line(deck, line, error)) {
    rec::message("standin_optics: ", error);
    rec::exit_program(1);
  }
  const std::vector<standin::ElementState> states = standin::propagate(line);
  const bool plotted = std::any_of(deck.sequences.begin(), deck.sequences.end(),
                                   [](const standin::Sequence& s) { return s.plot; });
  if (listing) {
    standin::write_listing(deck, line, states, plotted);
  } else {
    standin::write_element_records(line, states, plotted);
  }
  standin::write_second_order(line, states);
  standin::write_floor_coordinates(line, states);
  if (standin::write_display_parameters_if_absent(line, states))
    rec::message("standin_optics: FOR004.DAT written for this beam line.");
  if (!plotted) rec::message("standin_optics: no *PLOT* marker in FOR001.DAT, no element written.");
  rec::stop();
}
