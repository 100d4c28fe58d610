/*
 * Formats one row of an element listing according to the element's kind, choosing a Fortran-style
 * edit format for each kind. It also keeps two running totals that the caller passes in for every
 * row: the summed length of the elements whose length counts, and the count of rows written. A row
 * of kind kLengthRow prints the `totleng` gathered so far, so it is written after the element
 * rows.
 */
#include "listers/elemlist/type1.h"

#include "plotfiles/element_kind.h"

namespace elemlist {

namespace pf = plotfiles;

void type1(int io, const ElementRow& row, const RowUnits& units, float& totleng, int& j) {
  const rec::Text<10>& kind = row.titel;
  bool counts_length = false;
  // The total row shows `totleng` itself and does not add to it, since `counts_length` stays false
  // here.
  if (kind == kLengthRow) {
    rec::write(io, "(A10,8X,F12.4,1X,A2)", kind, totleng, units.dim1);
  } else if (kind == pf::kScint) {
    // This kind writes nothing and returns before `j` is incremented, so it takes no line in the
    // count.
    return;
  } else if (kind == pf::kDrift) {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2)", kind, row.lab, row.leng, units.dim1);
    counts_length = true;
  } else if (kind == pf::kQuad || kind == pf::kSolo || kind == pf::kSext || kind == pf::kWien) {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2,F10.2,1X,A2,F10.5,1X,A2)", kind, row.lab,
               row.leng, units.dim1, row.ap, units.dim2, row.b, units.dim4);
    counts_length = true;
  } else if (kind == pf::kEquad) {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2,F10.2,1X,A2,F10.5,' kV/cm')", kind, row.lab,
               row.leng, units.dim1, row.ap, units.dim2, row.b);
    counts_length = true;
  } else if (kind == pf::kBend) {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2,F10.2,1X,A2,F10.5,1X,A2,F10.4,F7.2,' Deg')",
               kind, row.lab, row.leng, units.dim1, row.ap, units.dim2, row.b, units.dim4, row.xn,
               row.ang);
    counts_length = true;
  } else if (kind == pf::kEPrism) {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2,F8.2,1X,A2,F10.5,' kV/cm',F8.4,F7.2,' Deg')",
               kind, row.lab, row.leng, units.dim1, row.ap, units.dim2, row.b, row.xn, row.ang);
    counts_length = true;
  } else if (kind == pf::kRotat) {
    // Rotation rows print `leng` followed by ' Deg' rather than a length unit, and their `leng` is
    // not added to the total.
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,' Deg',3F10.5)", kind, row.lab, row.leng, row.ap,
               row.b, row.xn);
  } else if (kind == pf::kZRo) {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,' Deg')", kind, row.lab, row.ang);
  } else if (kind == pf::kAcc) {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2,F10.2,1X,A2,F10.5,1X,A4)", kind, row.lab,
               row.leng, units.dim1, row.ap, units.dim2, row.b, units.dim5);
    counts_length = true;
  } else if (kind == pf::kBeam) {
    // Here `ang`, not `leng`, fills the F12.4 column, followed by the `dim5` unit.
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A4)", kind, row.lab, row.ang, units.dim5);
  } else if (kind == pf::kSpaceCharge) {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2,F10.4,' A ',F10.2,' MHz',F10.1)", kind,
               row.lab, row.leng, units.dim1, row.b, row.xn, row.ang);
  } else if (kind == pf::kRfCavity) {
    rec::write(io, "(A10,2X,'\"',A4,'\"')", kind, row.lab);
  } else if (kind == pf::kSlit) {
    // The length column is the fixed text 0.0000 m, and both `ang` and `ap` carry the transverse
    // unit `dim2`.
    rec::write(io, "(A10,2X,'\"',A4,'\"',6X,'0.0000 m ',F10.2,1X,A2,F10.2,1X,A2)", kind, row.lab,
               row.ang, units.dim2, row.ap, units.dim2);
  } else if (kind == pf::kMatrix) {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2)", kind, row.lab, row.leng, units.dim1);
    counts_length = true;
  } else {
    // Any kind not listed above prints its five numbers without units and does not count toward
    // the total.
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,4F10.5)", kind, row.lab, row.leng, row.ap, row.b,
               row.xn, row.ang);
  }
  // Only kDrift, kQuad, kSolo, kSext, kWien, kEquad, kBend, kEPrism, kAcc and kMatrix rows arrive
  // here with `counts_length` set. For example, a drift of 1.5 read with `totleng` 2.0 leaves 3.5.
  if (counts_length) totleng += row.leng;
  // Each written row counts here, including the total row.
  ++j;
}

}  // namespace elemlist
