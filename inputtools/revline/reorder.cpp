/*
 * Carries out the steps after the two passes. It drops blank cards, reverses the element lines,
 * hands each drift the label of the drift after it, restores block-marker order and marks the
 * title card. The steps that take h touch only lines after h.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "inputtools/revline/card_edits.h"
#include "inputtools/revline/card_lines.h"
#include "inputtools/revline/steps.h"

namespace revline {
namespace {

using inputtools::column_char;
using inputtools::columns_are;
using inputtools::kCardWidth;

// Block markers a run may hold.
constexpr std::size_t kMaxBlockMarkers = 50;

// Cards that a drift looks past for the next drift.
bool passed_over(const Card& card) {
  return columns_are(card, 2, "6.") || columns_are(card, 2, "-6.") || columns_are(card, 2, "10.") ||
         columns_are(card, 2, "-10.") || columns_are(card, 2, "-13.");
}

// Writes outside columns 1 to 80 are dropped, so a label copied near either edge of the card stays
// in bounds.
void set_column(Card& card, int column, char c) {
  if (column >= 1 && column <= kCardWidth) card[static_cast<std::size_t>(column - 1)] = c;
}

// The label of card `from` (with its ";") goes to card `to`; `from` keeps
// only the ";".  Cards without ";" have no label field and stay as they are.
void move_label(Card& to, Card& from) {
  std::int32_t pi = 0;
  std::int32_t li = 0;
  std::int32_t pj = 0;
  std::int32_t lj = 0;
  // Both cards need a ";"; otherwise neither card changes.
  if (!lola(to, pi, li) || !lola(from, pj, lj)) return;
  // The old field of `to` is blanked first, then the field of `from` is copied to start at pi. A
  // longer field runs past pi + li.
  for (int c = pi; c <= pi + li; ++c) set_column(to, c, ' ');
  for (int i = 0; i <= lj; ++i) set_column(to, pi + i, column_char(from, pj + i));
  // `from` is blanked over its field and gets ";" where the field opened.
  for (int c = pj; c <= pj + lj; ++c) set_column(from, c, ' ');
  set_column(from, pj, ';');
}

bool is_end_marker(const Card& card) {
  return columns_are(card, 5, ".0");
}

}  // namespace

void remove_blank_lines(CardLines& lines) {
  std::erase_if(lines, [](const Card& card) { return card.is_blank(); });
}

void reverse_elements(CardLines& lines, int h) {
  std::reverse(lines.begin() + h, lines.end());
}

void move_drift_labels(CardLines& lines, int h) {
  const int n = static_cast<int>(lines.size());
  // The last line has no card after it to give a label.
  for (int i = h + 1; i <= n - 1; ++i) {
    if (!columns_are(line_at(lines, i), 2, "3.")) continue;
    // At most 10 cards ahead are searched. Passed-over cards are skipped, and the first other card
    // ends the search; the label moves only when that card is a drift.
    for (int j = i + 1; j <= std::min(n, i + 10); ++j) {
      if (passed_over(line_at(lines, j))) continue;
      if (columns_are(line_at(lines, j), 2, "3.")) move_label(line_at(lines, i), line_at(lines, j));
      break;
    }
  }
}

void order_block_markers(CardLines& lines, int h) {
  std::vector<int> marker;
  for (int n = h + 1; n <= static_cast<int>(lines.size()); ++n) {
    if (columns_are(line_at(lines, n), 2, "9.")) marker.push_back(n);
  }
  if (marker.size() > kMaxBlockMarkers) {
    give_up("(' More than 50 block markers: FOR001.DAT not modified.')");
  }
  std::vector<bool> end;
  for (int n : marker) end.push_back(is_end_marker(line_at(lines, n)));
  const auto swap_markers = [&](std::size_t a, std::size_t b) {
    std::swap(line_at(lines, marker[a]), line_at(lines, marker[b]));
  };
  std::size_t m = 0;
  // Markers are paired from the first one: an end followed by a start is swapped. Ends A and B
  // followed by starts C and D become D C B A. Any other pattern stops the loop and leaves the
  // later markers as they are.
  while (m + 1 < marker.size()) {
    if (end[m] && !end[m + 1]) {
      swap_markers(m, m + 1);
      m += 2;
    } else if (m + 3 < marker.size() && end[m] && end[m + 1] && !end[m + 2] && !end[m + 3]) {
      swap_markers(m, m + 3);
      swap_markers(m + 1, m + 2);
      m += 4;
    } else {
      break;
    }
  }
}

void mark_title(Card& title) {
  // Only a title with "/" in column 2 is marked, and a title already marked is left as it is.
  if (column_char(title, 2) != '/' || columns_are(title, 3, "*PLOT*")) return;
  // Columns 3 to 74 move to columns 9 to 80 to make room for the six characters.
  inputtools::shift_columns(title, 3, 74, 6);
  for (int i = 0; i < 6; ++i) set_column(title, 3 + i, "*PLOT*"[i]);
  // If column 80 is not blank after the shift, it becomes "/".
  if (column_char(title, kCardWidth) != ' ') set_column(title, kCardWidth, '/');
}

}  // namespace revline
