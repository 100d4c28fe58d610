// The write-back of FOR001.DAT, through the safe rewrite of the record
// library: an end at any moment before the new file is in place leaves
// FOR001.DAT untouched, and a failure ends the program with the reason on
// standard error and exit status 1.
#pragma once

#include <span>

#include "inputtools/card.h"

namespace inputtools {

enum class Column80Check { kOff, kOn };

// Writes the lines, then `sentinel_cards` lines " SENTINEL".  With the
// column-80 check on, a line whose column 80 holds anything but a blank or
// "/" gets "/" there and the terminal a caution line.  A line whose column 1
// is not blank is written with one blank in front; trailing blanks are cut.
void write_back(std::span<Card> lines, Column80Check check, int sentinel_cards);

}  // namespace inputtools
