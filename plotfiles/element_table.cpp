#include "plotfiles/element_table.h"

namespace plotfiles {

TableRead read_element_table_status(int unit, HeaderPart part, ElementTable& table) {
  const rec::IoStatus status = part == HeaderPart::kWhole
                                   ? read_table_header(unit, rec::kErrAlt, table.header)
                                   : read_table_header_prefix(unit, rec::kErrAlt, table.header);
  if (!status.ok()) return TableRead::kUnreadableHeader;
  if (table.header.INDMAX < 1) return TableRead::kNoElements;
  if (table.header.INDMAX > kMaxElements) return TableRead::kTooManyElements;
  (void)read_element_columns(unit, rec::kNoAlt, table.header.INDMAX, table.elements);
  return TableRead::kRead;
}

bool read_element_table(int unit, HeaderPart part, ElementTable& table) {
  return read_element_table_status(unit, part, table) == TableRead::kRead;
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
