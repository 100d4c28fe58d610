// How FOR015.DAT came out for the element inspector and the ellipse
// viewers, and the one message each gives when the table is unusable.
#pragma once

#include "plotfiles/element_table.h"

namespace beamview {

enum class TableOutcome {
  kRead,
  kRunFirst,          // R1 too short or unreadable
  kNoElements,        // INDMAX 0 or less
  kTooManyElements,   // INDMAX beyond 2000
  kCountOverCapacity  // a later count beyond its capacity
};

TableOutcome outcome_of(plotfiles::TableRead read);

// The message for an outcome other than kRead, on standard output.
void report_unusable_table(TableOutcome outcome);

}  // namespace beamview
