// The one message that the element inspector and the ellipse viewers give
// for each way FOR015.DAT can be unusable.
#pragma once

#include "plotfiles/element_table.h"

namespace beamview {

// The message for a reading other than kRead, on standard output.
void report_unusable_table(plotfiles::TableRead read);

}  // namespace beamview
