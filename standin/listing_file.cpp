/*
 * Writes the listing form of the element file: the title, an optional plot marker, one line per
 * named element with its data words, path length and x and y rms sizes, then the last state's
 * transfer matrix.
 */
#include "standin/listing_file.h"

#include <cmath>

#include "listers/elemlist/element_listing.h"
#include "plotfiles/element_kind.h"

namespace standin {
namespace {

float file_value(const ElementState& s, int i) {
  // The rms size is the square root of the diagonal sigma term; index 0 gives x and index 2 gives
  // y, both in mm.
  return static_cast<float>(std::sqrt(s.sigma[i][i]) * kFileUnits[i]);
}

}  // namespace

void write_listing(const InputDeck& deck, const BeamLine& line,
                   const std::vector<ElementState>& states, bool plotted) {
  rec::open(elemlist::kListingUnit, elemlist::kListingFileName, rec::OpenStatus::kUnknown);
  rec::rewind(elemlist::kListingUnit);
  rec::write(elemlist::kListingUnit, "(A)", deck.title.trimmed());
  if (plotted) rec::write(elemlist::kListingUnit, "('1*PLOT*')");
  for (std::size_t i = 0; i < line.elements.size(); ++i) {
    const Element& e = line.elements[i];
    const std::string_view kind = plotfiles::kind_of_type(e.type);
    if (kind.empty()) continue;
    const ElementState& s = states[i];
    rec::write(elemlist::kListingUnit,
               "(1X,A10,1X,A4,4F10.4,3X,'Z=',F9.4,' M   X=',F8.3,' MM   Y=',F8.3,' MM')", kind,
               e.label, e.xda, static_cast<float>(s.z), file_value(s, 0), file_value(s, 2));
  }
  rec::write(elemlist::kListingUnit, "(' *TRANSFORM 1*')");
  // states must not be empty.
  const Matrix6& r = states.back().transfer;
  for (int i = 0; i < 6; ++i) {
    rec::FormattedWriter row(elemlist::kListingUnit, "(5X,6F12.5)");
    for (int j = 0; j < 6; ++j)
      row.put(static_cast<float>(r[i][j] * kFileUnits[i] / kFileUnits[j]));
  }
  rec::close(elemlist::kListingUnit);
}

}  // namespace standin
