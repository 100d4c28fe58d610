/*
 * Lists bends, electrostatic prisms and pole-face rotations from the magnet table file, each kind
 * in its own row layout. Records of any other kind are skipped without being counted. The loop
 * ends at end of file, at a read error or when a continue prompt fails. When no row is counted the
 * no-data line follows, but the lister still returns to the keyword field.
 */
#include <string_view>

#include "listers/tables/frame.h"
#include "listers/tables/tables.h"
#include "plotfiles/element_kind.h"
#include "plotfiles/magnet_table_file.h"

namespace tables {
namespace {

const TableInfo kBendsTable{"(' ',A1,'[0J',24X,'BENDING MAGNETS',/)", "(/,24X,'BENDING MAGNETS',/)",
                            "BENDS.DAT"};

// Writes the row of a bend, an electrostatic prism (listed with the bends) or
// a pole-face rotation;
// false for every other kind.
bool write_bends_row(int out, const plotfiles::MagnetTableRecord& m) {
  if (m.TITEL == plotfiles::kBend) {
    rec::write(out, "(A10,A4,F8.3,1X,A2,F8.1,1X,A2,F10.4,1X,A2,'  n =',F8.3,'  B.A =',F6.2,1X,A4)",
               m.TITEL, m.LABEL, m.LENG, m.DIM1, m.AP, m.DIM2, m.B, m.DIM4, m.XN, m.ANG, m.DIM6);
  } else if (m.TITEL == plotfiles::kEPrism) {
    rec::write(out, "(A10,A4,F8.3,1X,A2,F6.1,1X,A2,F10.4,' kV/cm  pq =',F6.3,'  D.A =',F6.2,1X,A4)",
               m.TITEL, m.LABEL, m.LENG, m.DIM1, m.AP, m.DIM2, m.B, m.XN, m.ANG, m.DIM6);
  } else if (m.TITEL == plotfiles::kRotat) {
    // The rotation row puts DIM6 right after the length and shows AP, B and XN as K1, K2 and 1/R.
    rec::write(out, "(A10,A4,F8.3,' ',A4,' K1 =',F6.3,'  K2 =',F6.3,'   1/R =',F8.3)", m.TITEL,
               m.LABEL, m.LENG, m.DIM6, m.AP, m.B, m.XN);
  } else {
    return false;
  }
  return true;
}

}  // namespace

Next list_bends(Session& session) {
  TableFrame frame(session, kBendsTable);
  frame.heading();
  using plotfiles::kMagnetTableUnit;
  rec::open(kMagnetTableUnit, plotfiles::kMagnetTableFileName, rec::OpenStatus::kOld,
            rec::Form::kUnformatted);
  plotfiles::MagnetTableRecord m;
  while (plotfiles::read_magnet_table_record(kMagnetTableUnit, rec::kErrEndAlt, m).ok()) {
    // Skipped kinds are neither counted nor paged, so the 19-row pages count only rows that were
    // written.
    if (!write_bends_row(frame.out(), m)) continue;
    frame.count();
    if (!frame.paging_check()) break;
  }
  // An empty result writes the no-data line but, unlike beam and beamline, does not end the
  // lister.
  if (frame.counted() == 0) frame.no_data();
  rec::rewind(kMagnetTableUnit);
  frame.end();
  return Next::kKeywordField;
}

}  // namespace tables
