/*
 * Turns a FOR015.DAT reading into an outcome, and writes the one message of each unusable outcome
 * on standard output.
 */
#include "beamview/table_outcome.h"

#include "common/record.h"

namespace beamview {

TableOutcome outcome_of(plotfiles::TableRead read) {
  // Each of the four readings listed maps to the outcome of the same meaning. An unreadable header
  // becomes kRunFirst, whose message asks for a run first.
  switch (read) {
    case plotfiles::TableRead::kRead:
      return TableOutcome::kRead;
    case plotfiles::TableRead::kUnreadableHeader:
      return TableOutcome::kRunFirst;
    case plotfiles::TableRead::kNoElements:
      return TableOutcome::kNoElements;
    case plotfiles::TableRead::kTooManyElements:
      return TableOutcome::kTooManyElements;
  }
  return TableOutcome::kRunFirst;
}

void report_unusable_table(TableOutcome outcome) {
  switch (outcome) {
    // An outcome of kRead writes nothing, so callers can report every outcome without testing it
    // first.
    case TableOutcome::kRead:
      break;
    case TableOutcome::kRunFirst:
      rec::write(rec::kStdOutUnit, "(' Run functions T, S, TB or R first.')");
      break;
    case TableOutcome::kNoElements:
      rec::write(rec::kStdOutUnit, "(' FOR015.DAT lists no element.')");
      break;
    case TableOutcome::kTooManyElements:
      rec::write(rec::kStdOutUnit, "(' FOR015.DAT lists more than 2000 elements.')");
      break;
    case TableOutcome::kCountOverCapacity:
      rec::write(rec::kStdOutUnit, "(' FOR015.DAT is damaged: a count beyond its table.')");
      break;
  }
}

}  // namespace beamview
