// FOR024.DAT, the quadrupole cards (QuadCardFile): one card per changed
// quadrupole in the input file's card format (type code 5), read by the
// outside new-run command.  The display opens and rewinds the file at every
// entry to its command loop and the element inspector appends the cards, so
// the file holds the cards written since that entry.
#pragma once

#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kQuadCardUnit = 24;
inline constexpr std::string_view kQuadCardFileName = "FOR024.DAT";

struct QuadCard {
  float LENG = 0.0f;   // effective length, m
  float B = 0.0f;      // field, kG
  float AP = 0.0f;     // aperture, mm
  rec::Text<4> LABEL;  // element label
};

// One card " 5.", LENG F7.4, B F8.3, AP F7.2, " /", LABEL, "/ ;".
void write_quad_card(int unit, const QuadCard& card);

// Which of the card's numbers its columns cannot hold: a number too wide
// for its columns is written as asterisks, which the computation cannot
// read.  The field (columns 11-18) is named first.
enum class CardOverflow { kNone, kField, kLengthOrAperture };
CardOverflow quad_card_overflow(const QuadCard& card);

}  // namespace plotfiles
