#include "plotfiles/element_table.h"

namespace plotfiles {

bool read_element_table(int unit, HeaderPart part, ElementTable& table) {
  const int status = part == HeaderPart::kWhole
                         ? read_table_header(unit, rec::kErrAlt, table.header)
                         : read_table_header_prefix(unit, rec::kErrAlt, table.header);
  if (status != 0) return false;
  if (table.header.INDMAX < 1 || table.header.INDMAX > kMaxElements) return false;
  read_element_columns(unit, rec::kNoAlt, table.header.INDMAX, table.elements);
  return true;
}

rec::Text<2> shown_length_unit(const rec::Text<2>& dim) {
  return dim == "M " ? rec::Text<2>("m ") : dim;
}

rec::Text<2> shown_transverse_unit(const rec::Text<2>& dim) {
  if (dim == "MM") return rec::Text<2>("mm");
  if (dim == "CM") return rec::Text<2>("cm");
  return dim;
}

}  // namespace plotfiles
