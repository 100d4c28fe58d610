#include "listers/elemlist/type1.h"

namespace elemlist {

void type1(int io, const ElementRow& row, const RowUnits& units, float& totleng, int& j) {
  const rec::Text<10>& kind = row.titel;
  bool counts_length = false;
  if (kind == "*LENGTH*  ") {
    rec::write(io, "(A10,8X,F12.4,1X,A2)", kind, totleng, units.dim1);
  } else if (kind == "*SCINT*   ") {
    return;
  } else if (kind == "*DRIFT*   ") {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2)", kind, row.lab, row.leng, units.dim1);
    counts_length = true;
  } else if (kind == "*QUAD*    " || kind == "*SOLO*    " || kind == "*SEXT*    " ||
             kind == "*WIEN*    ") {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2,F10.2,1X,A2,F10.5,1X,A2)", kind, row.lab,
               row.leng, units.dim1, row.ap, units.dim2, row.b, units.dim4);
    counts_length = true;
  } else if (kind == "*EQUAD*   ") {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2,F10.2,1X,A2,F10.5,' kV/cm')", kind, row.lab,
               row.leng, units.dim1, row.ap, units.dim2, row.b);
    counts_length = true;
  } else if (kind == "*BEND*    ") {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2,F10.2,1X,A2,F10.5,1X,A2,F10.4,F7.2,' Deg')",
               kind, row.lab, row.leng, units.dim1, row.ap, units.dim2, row.b, units.dim4, row.xn,
               row.ang);
    counts_length = true;
  } else if (kind == "*E-PRISM* ") {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2,F8.2,1X,A2,F10.5,' kV/cm',F8.4,F7.2,' Deg')",
               kind, row.lab, row.leng, units.dim1, row.ap, units.dim2, row.b, row.xn, row.ang);
    counts_length = true;
  } else if (kind == "*ROTAT*   ") {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,' Deg',3F10.5)", kind, row.lab, row.leng, row.ap,
               row.b, row.xn);
  } else if (kind == "*Z RO*    ") {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,' Deg')", kind, row.lab, row.ang);
  } else if (kind == "*ACC*     ") {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2,F10.2,1X,A2,F10.5,1X,A4)", kind, row.lab,
               row.leng, units.dim1, row.ap, units.dim2, row.b, units.dim5);
    counts_length = true;
  } else if (kind == "*BEAM*    ") {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A4)", kind, row.lab, row.ang, units.dim5);
  } else if (kind == "*SP CH*   ") {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2,F10.4,' A ',F10.2,' MHz',F10.1)", kind,
               row.lab, row.leng, units.dim1, row.b, row.xn, row.ang);
  } else if (kind == "*RF CAV*  ") {
    rec::write(io, "(A10,2X,'\"',A4,'\"')", kind, row.lab);
  } else if (kind == "*SLIT*    ") {
    rec::write(io, "(A10,2X,'\"',A4,'\"',6X,'0.0000 m ',F10.2,1X,A2,F10.2,1X,A2)", kind, row.lab,
               row.ang, units.dim2, row.ap, units.dim2);
  } else if (kind == "*MATRIX*  ") {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,1X,A2)", kind, row.lab, row.leng, units.dim1);
    counts_length = true;
  } else {
    rec::write(io, "(A10,2X,'\"',A4,'\"',F12.4,4F10.5)", kind, row.lab, row.leng, row.ap, row.b,
               row.xn, row.ang);
  }
  if (counts_length) totleng += row.leng;
  ++j;
}

}  // namespace elemlist
