// The viewer table of the ellipse viewers: the element table of the last
// run from FOR015.DAT, as far as the viewer needs it.
#pragma once

#include "plotfiles/element_table.h"
#include "plotfiles/element_table_file.h"

namespace beamview {

// How far a viewer reads: the (x,x') and (y,y') viewer the header prefix and
// the element columns; the (dl,dp/p) viewer the whole header and on to R10;
// the (x,y) and (x',y') viewer on to the last record.
enum class TableReach { kColumns, kLongitudinal, kCrossPlane };

// Reads FOR015.DAT (a missing file, and an end of file or a short record
// after R1, are fatal) into `table` and closes it.  The unit texts DIM1 and
// DIM2 are left as the file has them.
plotfiles::TableRead read_ellipse_table(TableReach reach, plotfiles::ElementTableFile& table);

}  // namespace beamview
