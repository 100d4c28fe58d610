/*
 * Prints the second-order table of one matrix record. `write_table` writes a heading with the
 * element's name, z and label, then calls `write_coordinate` for each matrix row i. For each row,
 * `write_coordinate` gathers the row's components through `component_pair` and `component_value`,
 * keeps the largest through `pick_largest`, and prints a line of codes *ijk* followed by a line of
 * their values. A row whose components are all zero prints nothing.
 */
#include "listers/secordtab/component_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>

#include "common/record.h"
#include "listers/secordtab/component_picks.h"
#include "plotfiles/element_kind.h"

namespace secordtab {
namespace {

namespace tc = plotfiles::type_code;

// The type codes whose elements the table names by their kind; any other
// code shows blanks.
constexpr std::int32_t kNamedTypes[] = {tc::kBeam, tc::kFringeOrRotat, tc::kDrift, tc::kBend,
                                        tc::kQuad, tc::kAcc,           tc::kSext,  tc::kSolo,
                                        tc::kZRo,  tc::kWien};

rec::Text<10> element_name(std::int32_t itype) {
  // A type code outside `kNamedTypes` gives an empty Text, which prints as blanks in the A10
  // field.
  if (std::ranges::find(kNamedTypes, itype) == std::end(kNamedTypes)) return {};
  return plotfiles::kind_of_type(itype);
}

// True when the value needs more than the ten positions of F10.4.
bool too_wide(float value) {
  rec::Text<10> field;
  rec::write(field, "(F10.4)", value);
  // An F edit that overflows fills its field with '*', so the first column shows whether the value
  // fits.
  return field[0] == '*';
}

void write_coordinate(int i, const plotfiles::MatrixRecord& element) {
  std::array<float, plotfiles::kRowComponents> row{};
  for (int n = 1; n <= plotfiles::kRowComponents; ++n) {
    const plotfiles::ComponentPair pair = plotfiles::component_pair(n);
    row[static_cast<std::size_t>(n - 1)] = plotfiles::component_value(element, i, pair.j, pair.k);
  }
  const RowPicks picks = pick_largest(row);
  if (picks.count == 0) return;
  // Only the counted picks are shown; the nonzero ones come first.
  const auto shown = std::span(picks.picks).first(static_cast<std::size_t>(picks.count));

  rec::FormattedWriter labels(rec::kStdOutUnit, "(/,6(4X,A1,I1,I2,I1,A1,3X))");
  for (const Pick& pick : shown) {
    const plotfiles::ComponentPair pair = plotfiles::component_pair(pick.position);
    labels.put("*").put(i).put(pair.j).put(pair.k).put("*");
  }
  labels.finish();

  bool wide = false;
  for (const Pick& pick : shown) wide = wide || too_wide(pick.value);
  // A single value too wide for F10.4 switches the whole line to G10.3, so every column keeps the
  // same width.
  rec::FormattedWriter values(rec::kStdOutUnit, wide ? "(6(G10.3,3X))" : "(6(F10.4,3X))");
  for (const Pick& pick : shown) values.put(pick.value);
  values.finish();
}

}  // namespace

void write_table(const plotfiles::MatrixRecord& element) {
  rec::write(rec::kStdOutUnit, "(/,4X,A10,F7.3,' m',7X,A4)", element_name(element.ITYPE), element.Z,
             element.LABEL);
  for (int i = 1; i <= plotfiles::kMatrixRows; ++i) write_coordinate(i, element);
}

}  // namespace secordtab
