/*
 * Turns a FOR015.DAT reading into its one message on standard output, for callers that report
 * every reading.
 */
#include "beamview/shared/unusable_table.h"

#include "common/record.h"

namespace beamview {

void report_unusable_table(plotfiles::TableRead read) {
  // kRead is the only reading that writes nothing; each other reading writes exactly one line.
  switch (read) {
    case plotfiles::TableRead::kRead:
      break;
    case plotfiles::TableRead::kUnreadableHeader:
      rec::write(rec::kStdOutUnit, "(' Run functions T, S, TB or R first.')");
      break;
    case plotfiles::TableRead::kNoElements:
      rec::write(rec::kStdOutUnit, "(' FOR015.DAT lists no element.')");
      break;
    case plotfiles::TableRead::kTooManyElements:
      rec::write(rec::kStdOutUnit, "(' FOR015.DAT lists more than 2000 elements.')");
      break;
    case plotfiles::TableRead::kCountOverCapacity:
      rec::write(rec::kStdOutUnit, "(' FOR015.DAT is damaged: a count beyond its table.')");
      break;
  }
}

}  // namespace beamview
