// Edits of single cards that the reversal needs.
#pragma once

#include <cstdint>

#include "inputtools/card.h"

namespace revline {

// The label field of a card: "/LAB/ ;" before its last ";", from the opening
// slash (pos) to the ";" (pos + len); without a label the ";" alone (len 0).
// False when the card has no ";" at all.
bool lola(const inputtools::Card& card, std::int32_t& pos, std::int32_t& len);

// Toggles the minus sign of the value after the n-th blank counted from
// column 3; the card is unchanged when it has fewer blanks.
void chsign(inputtools::Card& card, std::int32_t n);

}  // namespace revline
