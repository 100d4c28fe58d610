/*
 * Opens the element table file, reads the header part and element columns, and for the longer
 * reaches goes on to the later records. The unit is closed whatever the outcome.
 */
#include "beamview/ellipses/ellipse_table.h"

#include "common/record.h"

namespace beamview {
namespace {

// The records after R2 that the viewer reads; those before the ones it uses
// are read only to reach them.
plotfiles::TableRead read_later_records(int unit, TableReach reach,
                                        plotfiles::ElementTableFile& table) {
  plotfiles::TableRecordsStatus status =
      plotfiles::read_fit_and_shift_records(unit, rec::kNoAlt, table);
  // Each group is read only when the one before succeeded, because the records are read in file
  // order.
  if (status.ok()) status = plotfiles::read_longitudinal_records(unit, rec::kNoAlt, table);
  if (status.ok() && reach == TableReach::kCrossPlane) {
    status = plotfiles::read_cross_plane_records(unit, rec::kNoAlt, table);
  }
  // Any failed status becomes kCountOverCapacity, whatever the reason.
  return status.ok() ? plotfiles::TableRead::kRead : plotfiles::TableRead::kCountOverCapacity;
}

}  // namespace

plotfiles::TableRead read_ellipse_table(TableReach reach, plotfiles::ElementTableFile& table) {
  constexpr int unit = plotfiles::kElementTableUnit;
  rec::open(unit, plotfiles::kElementTableFileName, rec::OpenStatus::kOld, rec::Form::kUnformatted);
  const auto part = reach == TableReach::kColumns ? plotfiles::HeaderPart::kPrefix
                                                  : plotfiles::HeaderPart::kWhole;
  plotfiles::TableRead outcome = plotfiles::read_element_table_status(unit, part, table);
  // The later records are read only when the header and columns came in whole.
  if (outcome == plotfiles::TableRead::kRead && reach != TableReach::kColumns) {
    outcome = read_later_records(unit, reach, table);
  }
  rec::close(unit);
  return outcome;
}

}  // namespace beamview
