// The element table as the display and the listers take it from
// FOR015.DAT: the header and the element columns, with the unit texts in the
// form they are shown.
#pragma once

#include <vector>

#include "common/record.h"
#include "plotfiles/element_table_file.h"

namespace plotfiles {

struct ElementTable {
  TableHeaderRecord header;
  std::vector<ElementColumns> elements;  // INDMAX of them
};

// How much of R1 a reader takes: its first 64 bytes, or all of it.
enum class HeaderPart { kPrefix, kWhole };

// How reading the table went.
enum class TableRead {
  kRead,
  kUnreadableHeader,  // R1 too short, or failing before the end of the file
  kNoElements,        // INDMAX 0 or less
  kTooManyElements,   // INDMAX beyond kMaxElements
};

// Reads R1 and R2 from FOR015.DAT, open on `unit`, which stays open at R3.
// R2 is read only when R1 is usable; the end of the file at R1 and a failing
// R2 are fatal.
TableRead read_element_table_status(int unit, HeaderPart part, ElementTable& table);
// The same, true when the table was read.
bool read_element_table(int unit, HeaderPart part, ElementTable& table);

// Unit texts as shown: "M " becomes "m " (z and lengths); "MM" and "CM"
// become "mm" and "cm" (transverse sizes).  Others stay as they are.
rec::Text<2> shown_length_unit(const rec::Text<2>& dim);
rec::Text<2> shown_transverse_unit(const rec::Text<2>& dim);

}  // namespace plotfiles
