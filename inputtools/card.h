// One card of the input card file: a text record held as exactly 80 columns,
// with the column patterns by which the tools recognise cards.  Columns are
// counted from 1, as the users of the file count them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace inputtools {

constexpr int kCardWidth = 80;
using Card = rec::Text<kCardWidth>;
using CardLines = std::vector<Card>;

// The card store holds at most this many lines.
constexpr std::size_t kMaxLines = 1000;

// The character in column `column`; a blank outside columns 1 to 80.
char column_char(const Card& card, int column);

// True when `pattern` stands in the card from column `first` on.
bool columns_are(const Card& card, int first, std::string_view pattern);

// The column in 1..last where `pattern` starts, or 0 when it starts in none.
int find_start(const Card& card, std::string_view pattern, int last = 10);

// A SENTINEL card: "SENTINEL" starting in one of the columns 1 to 10.
bool is_sentinel(const Card& card);

// A card of fields, as the computation reads them: its last non-blank
// character is the ";" that ends its fields.  Title and indicator lines are
// not such cards.
bool is_field_card(const Card& card);

// An indicator line: its first field is exactly "-1" or "-9" (" -10." is
// not one).
bool is_indicator(const Card& card);

// The column of the last non-blank character; 1 for a blank card.
int card_width(const Card& card);

// Moves columns from..to (from <= to) by `shift` columns (negative: to the
// left); columns that would leave 1..80 are lost, vacated ones keep their text.
void shift_columns(Card& card, int from, int to, int shift);

}  // namespace inputtools
