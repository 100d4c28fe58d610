// The normalised cards of the reversal by line number.  Every card's type
// code starts in column 2, and columns 2 to 4 are its code field.
#pragma once

#include <string_view>

#include "inputtools/card.h"

namespace revline {

// The code field of line n (from 1), blank beyond the last line.
std::string_view code_field(const inputtools::CardLines& lines, int n);

// True when the code field begins with the pattern.
inline bool begins(std::string_view field, std::string_view pattern) {
  return field.substr(0, pattern.size()) == pattern;
}

// Line n (from 1).
inline inputtools::Card& line_at(inputtools::CardLines& lines, int n) {
  return lines[static_cast<std::size_t>(n - 1)];
}
inline const inputtools::Card& line_at(const inputtools::CardLines& lines, int n) {
  return lines[static_cast<std::size_t>(n - 1)];
}

// Inserts the card after line n, or ends the program when the store is full.
void insert_after(inputtools::CardLines& lines, int n, const inputtools::Card& card);

}  // namespace revline
