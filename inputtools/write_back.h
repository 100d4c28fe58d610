// The write-back of FOR001.DAT.
//
// The new content goes whole into a temporary file in the working directory,
// which then takes the place of FOR001.DAT with the old file's permissions.
// So an end at any moment before the exchange leaves FOR001.DAT untouched,
// and the exchange itself cannot leave it half-written.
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
