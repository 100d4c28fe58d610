// The stand-in's view of FOR001.DAT: the title card, and per sequence the
// cards it understands.  Cards are read as text by the card conventions of
// the suite (type code first, label between slashes before the last ";").
#pragma once

#include <string>
#include <vector>

#include "common/record.h"

namespace standin {

struct Card {
  int line = 0;                // line number in FOR001.DAT, for messages
  int type = 0;                // type code; negative for a deactivated card (-10.)
  bool varied = false;         // the type code carries a vary code, as in 5.01
  std::vector<double> values;  // the numbers after the type code
  rec::Text<4> label;          // four blanks when the card has none
};

struct Sequence {
  rec::Text<80> first_line;
  bool plot = false;         // "*PLOT*" in columns 1-10 of the first line
  bool deactivated = false;  // indicator line " -9"
  std::vector<Card> cards;
};

struct InputDeck {
  rec::Text<80> title;
  std::vector<Sequence> sequences;  // sequence 1 is the basic sequence
};

// Reads FOR001.DAT on unit 1.  On failure returns false with the reason in
// `error` (the file is then closed).
bool read_deck(InputDeck& deck, std::string& error);

}  // namespace standin
