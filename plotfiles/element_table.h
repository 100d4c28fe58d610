// The element table as the display and the listers take it from
// FOR015.DAT: R1 (or its prefix) and R2 into an ElementTableFile, how the
// reading went, and the unit texts in the form they are shown.
#pragma once

#include "common/record.h"
#include "plotfiles/element_table_file.h"

namespace plotfiles {

// How much of R1 a reader takes: its first 64 bytes, or all of it.
enum class HeaderPart { kPrefix, kWhole };

// How reading the table went, up to R2 or on to the later records.
enum class TableRead {
  kRead,
  kUnreadableHeader,   // R1 too short, or failing before the end of the file
  kNoElements,         // INDMAX 0 or less
  kTooManyElements,    // INDMAX beyond kMaxElements
  kCountOverCapacity,  // a count of a record after R2 beyond its capacity
};

// Reads R1 and R2 into file.header and file.elements from FOR015.DAT, open
// on `unit`, which stays open at R3.  R2 is read only when R1 is usable; the
// end of the file at R1 and a failing R2 are fatal.
TableRead read_element_table_status(int unit, HeaderPart part, ElementTableFile& file);
// The same, true when the table was read.
bool read_element_table(int unit, HeaderPart part, ElementTableFile& file);

// Unit texts as shown: "M " becomes "m " (z and lengths); "MM" and "CM"
// become "mm" and "cm" (transverse sizes).  Others stay as they are.
rec::Text<2> shown_length_unit(const rec::Text<2>& dim);
rec::Text<2> shown_transverse_unit(const rec::Text<2>& dim);

}  // namespace plotfiles
