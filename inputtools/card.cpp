/*
 * Reads and edits cards by 1-based column, treating columns outside 1 to 80 as blanks so that no
 * access goes past the 80 stored characters. Pattern searches report the column where the pattern
 * starts, or 0, which no real column takes.
 */
#include "inputtools/card.h"

namespace inputtools {

char column_char(const Card& card, int column) {
  if (column < 1 || column > kCardWidth) return ' ';
  return card[static_cast<std::size_t>(column - 1)];
}

bool columns_are(const Card& card, int first, std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (column_char(card, first + static_cast<int>(i)) != pattern[i]) return false;
  }
  // Outside columns read as blanks, so a pattern ending in blanks could match past the card. This
  // rejects any pattern that runs beyond 1..80, e.g. first 79 with three characters.
  return first >= 1 && first + static_cast<int>(pattern.size()) - 1 <= kCardWidth;
}

int find_start(const Card& card, std::string_view pattern, int last) {
  for (int column = 1; column <= last; ++column) {
    if (columns_are(card, column, pattern)) return column;
  }
  return 0;
}

bool is_sentinel(const Card& card) {
  return find_start(card, "SENTINEL") != 0;
}

bool is_field_card(const Card& card) {
  const std::string_view text = card.trimmed();
  return !text.empty() && text.back() == ';';
}

bool is_indicator(const Card& card) {
  const std::string_view text = card.view();
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  const std::string_view field = text.substr(start, text.find(' ', start) - start);
  return field == "-1" || field == "-9";
}

int card_width(const Card& card) {
  const int width = static_cast<int>(card.trimmed().size());
  return width == 0 ? 1 : width;
}

void shift_columns(Card& card, int from, int to, int shift) {
  // Reads from a copy so that overlapping moves take the original text. A rightward move such as
  // 3..74 by +6 would otherwise read column 9 after column 3 had been written into it.
  const Card old = card;
  for (int column = from; column <= to; ++column) {
    const int target = column + shift;
    if (target >= 1 && target <= kCardWidth) {
      card[static_cast<std::size_t>(target - 1)] = column_char(old, column);
    }
  }
}

}  // namespace inputtools
