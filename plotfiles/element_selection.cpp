/*
 * Turns a typed answer into a 1-based element number over the span, and prints the label list when
 * nothing matches.
 */
#include "plotfiles/element_selection.h"

#include "common/record.h"

namespace plotfiles {

int select_element(std::string_view answer, std::string_view number_layout, int current,
                   std::span<const ElementColumns> elements) {
  const int count = static_cast<int>(elements.size());
  float z = 0.0F;
  rec::Text<4> label = "%%%%";
  // When the number cannot be read, the answer is taken as a label and z becomes 9999. A match
  // then needs that label, or an element with Z of at least 9999.
  if (!rec::read(answer, number_layout, rec::kErrAlt, z).ok()) {
    (void)rec::read(answer, "(A4)", rec::kErrAlt, label);
    z = 9999.0F;
  } else if (z < 0) {
    // Examples: with current 1, "previous" gives count. With current count, "next" gives 1, and
    // with current 0 it also gives 1.
    return current - 1 < 1 ? count : current - 1;
  } else if (z == 0) {
    return current + 1 > count ? 1 : current + 1;
  }
  for (int i = 1; i <= count; ++i) {
    const ElementColumns& e = elements[static_cast<std::size_t>(i - 1)];
    if (e.LABEL == label || e.Z >= z) return i;
  }
  return 0;
}

void write_illegal_input(std::span<const ElementColumns> elements) {
  rec::write(rec::kStdOutUnit, "(' Z > Zmax =',F8.3,' m or none of the listed labels found:')",
             elements.empty() ? 0.0F : elements.back().Z);
  rec::FormattedWriter labels(rec::kStdOutUnit, "(12(1X,A4,1X))");
  for (const ElementColumns& e : elements) {
    if (!e.LABEL.is_blank()) labels.put(e.LABEL);
  }
}

}  // namespace plotfiles
