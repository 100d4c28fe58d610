/*
 * Two column-level card edits, with columns counted from 1: finding the label field before a
 * card's last ";" and toggling the minus sign of one value.
 */
#include "inputtools/revline/card_edits.h"

namespace revline {

using inputtools::Card;
using inputtools::column_char;
using inputtools::kCardWidth;

bool lola(const Card& card, std::int32_t& pos, std::int32_t& len) {
  int k = kCardWidth;
  while (k >= 1 && column_char(card, k) != ';') --k;
  if (k < 1) return false;
  pos = k;
  len = 0;
  // A "/" two columns before the ";" marks a label, and the first "/" in columns k-7 to k-4 opens
  // it. For example, "/QF/ ;" with its ";" in column 30 gives pos 25 and len 5.
  if (column_char(card, k - 2) == '/') {
    pos = k - 3;
    for (int column = k - 7; column <= k - 4; ++column) {
      if (column_char(card, column) == '/') {
        pos = column;
        break;
      }
    }
    len = k - pos;
  }
  return true;
}

void chsign(Card& card, std::int32_t n) {
  int blanks = 0;
  int b = 0;
  for (int column = 3; column <= kCardWidth && b == 0; ++column) {
    if (column_char(card, column) == ' ' && ++blanks == n) b = column;
  }
  // A blank in column 80 has no value after it.
  if (b == 0 || b == kCardWidth) return;
  if (column_char(card, b + 1) == '-') {
    inputtools::shift_columns(card, b + 2, kCardWidth, -1);
  } else {
    inputtools::shift_columns(card, b + 1, kCardWidth - 1, 1);
    // Index b is column b+1, where the value began before the shift.
    card[static_cast<std::size_t>(b)] = '-';
  }
}

}  // namespace revline
