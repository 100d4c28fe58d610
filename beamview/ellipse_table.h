// The viewer table of the ellipse viewers: the element table of the last
// run from FOR015.DAT, as far as the viewer needs it.
#pragma once

#include "plotfiles/element_table_file.h"

namespace beamview {

// How far a viewer reads: the (x,x') and (y,y') viewer the header prefix and
// the element columns; the (dl,dp/p) viewer the whole header and on to R10;
// the (x,y) and (x',y') viewer on to the last record.
enum class TableReach { kColumns, kLongitudinal, kCrossPlane };

enum class TableOutcome {
  kRead,
  kRunFirst,          // R1 too short or unreadable
  kNoElements,        // INDMAX 0 or less
  kTooManyElements,   // INDMAX beyond 2000
  kCountOverCapacity  // a later count beyond its capacity
};

// Reads FOR015.DAT (a missing file, and an end of file or a short record
// after R1, are fatal) into `table` and closes it.  The unit texts DIM1 and
// DIM2 are left as the file has them.
TableOutcome read_ellipse_table(TableReach reach, plotfiles::ElementTableFile& table);

// The message for an outcome other than kRead, on standard output.
void report_unusable_table(TableOutcome outcome);

}  // namespace beamview
