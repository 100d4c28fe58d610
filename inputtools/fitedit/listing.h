// Listings of sequences: a heading, then each line with its number within
// the sequence.
#pragma once

#include "inputtools/card_store.h"

namespace fitedit {

// Writes numbered lines.  Numbers take two positions until the number 100
// is reached and three from then on, for as long as the lister lives.
class Lister {
 public:
  explicit Lister(const inputtools::CardStore& store) : store_(store) {}
  // Sequence k whole: its heading, then every line up to its SENTINEL card.
  void whole(int k);
  // Sequence k from line `from` to line `to` (numbers within the sequence).
  void lines(int k, int from, int to);

 private:
  const inputtools::CardStore& store_;
  int width_ = 2;
};

// The heading and at most 11 lines of sequence k around the line pair a, b.
void list_window(const inputtools::CardStore& store, int k, int a, int b);

}  // namespace fitedit
