/*
 * Reads R1 (whole or prefix) and R2 of the element table, and maps unit texts to the form in which
 * they are shown.
 */
#include "plotfiles/element_table.h"

namespace plotfiles {

TableRead read_element_table_status(int unit, HeaderPart part, ElementTableFile& file) {
  const rec::IoStatus status = part == HeaderPart::kWhole
                                   ? read_table_header(unit, rec::kErrAlt, file.header)
                                   : read_table_header_prefix(unit, rec::kErrAlt, file.header);
  // The checks run in order, so R2 is read only for a header with 1 to kMaxElements elements.
  if (!status.ok()) return TableRead::kUnreadableHeader;
  if (file.header.INDMAX < 1) return TableRead::kNoElements;
  if (file.header.INDMAX > kMaxElements) return TableRead::kTooManyElements;
  (void)read_element_columns(unit, rec::kNoAlt, file.header.INDMAX, file.elements);
  return TableRead::kRead;
}

bool read_element_table(int unit, HeaderPart part, ElementTableFile& file) {
  return read_element_table_status(unit, part, file) == TableRead::kRead;
}

rec::Text<2> shown_length_unit(const rec::Text<2>& dim) {
  // The comparison covers both characters, so only "M " with a trailing blank changes.
  return dim == "M " ? rec::Text<2>("m ") : dim;
}

rec::Text<2> shown_transverse_unit(const rec::Text<2>& dim) {
  if (dim == "MM") return rec::Text<2>("mm");
  if (dim == "CM") return rec::Text<2>("cm");
  return dim;
}

}  // namespace plotfiles
