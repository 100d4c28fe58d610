/*
 * Reads code fields by line number and inserts cards into the reversal's card list, bounded by the
 * store size.
 */
#include "inputtools/revline/card_lines.h"

#include "inputtools/revline/steps.h"

namespace revline {

std::string_view code_field(const inputtools::CardLines& lines, int n) {
  if (n < 1 || n > static_cast<int>(lines.size())) return "   ";
  // Indices 1 to 3 are columns 2 to 4.
  return line_at(lines, n).view().substr(1, 3);
}

void insert_after(inputtools::CardLines& lines, int n, const inputtools::Card& card) {
  if (lines.size() >= inputtools::kMaxLines) {
    give_up("(' Beamline too long (more than 1000 cards): FOR001.DAT not modified.')");
  }
  // begin() + n places the card at index n, right after line n; with n = 0 it becomes the first
  // line.
  lines.insert(lines.begin() + n, card);
}

}  // namespace revline
