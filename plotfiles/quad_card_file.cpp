#include "plotfiles/quad_card_file.h"

namespace plotfiles {
namespace {

constexpr std::string_view kLayout = "(' 5.',F7.4,F8.3,F7.2,' /',A4,'/ ;')";

// The card's columns from `first` to `last` (counted from 1) hold their
// numbers, with no asterisks in place of one too wide.
bool columns_hold(const QuadCard& card, std::size_t first, std::size_t last) {
  rec::Text<34> line;
  rec::write(line, kLayout, card.LENG, card.B, card.AP, card.LABEL);
  return line.view().substr(first - 1, last - first + 1).find('*') == std::string_view::npos;
}

}  // namespace

void write_quad_card(int unit, const QuadCard& card) {
  rec::write(unit, kLayout, card.LENG, card.B, card.AP, card.LABEL);
}

bool quad_card_field_fits(const QuadCard& card) {
  return columns_hold(card, 11, 18);
}

bool quad_card_fits(const QuadCard& card) {
  return columns_hold(card, 4, 25);
}

}  // namespace plotfiles
