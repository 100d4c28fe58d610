/*
 * Builds a 15-column label card from one of four 8-column headers, the label's trimmed text (one
 * column when it is blank) and as much of "/ ;     " as fills the rest.
 */
#include "inputtools/label_card.h"

#include <array>
#include <string_view>

namespace inputtools {

LabelCard fillin(std::int32_t k, const Label& lab) {
  static constexpr std::array<std::string_view, 4> kHeaders = {"  10.0 /", " -10.0 /", "  5.01 /",
                                                               "  5.0  /"};
  constexpr std::string_view kTrailer = "/ ;     ";
  // A blank label still takes one column.
  const std::size_t l = lab.is_blank() ? 1 : lab.trimmed().size();
  LabelCard card;
  // 8 + l + (7 - l) always makes 15 columns; for example, label "QF" gives l = 2 and the card "
  // 10.0 /QF/ ;  ".
  rec::text_join(card.span(), {kHeaders[static_cast<std::size_t>(k - 1)], lab.view().substr(0, l),
                               kTrailer.substr(0, 7 - l)});
  return card;
}

}  // namespace inputtools
