/*
 * Quadrupole cards are written with one layout. The same layout is also formatted into a
 * 34-character text, so that a number too wide for its columns can be found as asterisks before
 * the card is used.
 */
#include "plotfiles/quad_card_file.h"

namespace plotfiles {
namespace {

constexpr std::string_view kLayout = "(' 5.',F7.4,F8.3,F7.2,' /',A4,'/ ;')";

}  // namespace

void write_quad_card(int unit, const QuadCard& card) {
  rec::write(unit, kLayout, card.LENG, card.B, card.AP, card.LABEL);
}

CardOverflow quad_card_overflow(const QuadCard& card) {
  rec::Text<34> line;
  rec::write(line, kLayout, card.LENG, card.B, card.AP, card.LABEL);
  // First and last are 1-based and inclusive: holds(11, 18) looks at the 8 characters from index
  // 10, the F8.3 field.
  const auto holds = [&](std::size_t first, std::size_t last) {
    return line.view().substr(first - 1, last - first + 1).find('*') == std::string_view::npos;
  };
  if (!holds(11, 18)) return CardOverflow::kField;
  // Columns 4-25 cover LENG, B and AP. B has already passed, so an asterisk here lies in LENG or
  // AP.
  if (!holds(4, 25)) return CardOverflow::kLengthOrAperture;
  return CardOverflow::kNone;
}

}  // namespace plotfiles
