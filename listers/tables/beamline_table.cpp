/*
 * Lists the beamline table with one row per record of the beamline file. Each row holds the title,
 * label, Z, XMAX, YMAX, D and DY with their units, and the listing stops at end of file, at a read
 * error or when a continue prompt fails.
 */
#include "listers/tables/frame.h"
#include "listers/tables/tables.h"
#include "plotfiles/beamline_table_file.h"

namespace tables {
namespace {

const TableInfo kBeamlineTable{
    "(' ',A1,'[0JTITEL    LABEL    Z           X','          Y          R16           R36')",
    "(/,33X,'BEAMLINE',/,/,' TITEL    LABEL    Z           X','          Y          R16        "
    "   R36')",
    "BEAMLINE.DAT"};

}  // namespace

Next list_beamline(Session& session) {
  TableFrame frame(session, kBeamlineTable);
  frame.heading();
  using plotfiles::kBeamlineTableUnit;
  rec::open(kBeamlineTableUnit, plotfiles::kBeamlineTableFileName, rec::OpenStatus::kOld,
            rec::Form::kUnformatted);
  plotfiles::BeamlineTableRecord r;
  // End of file and a read error both end the loop the same way, without a message.
  while (plotfiles::read_beamline_table_record(kBeamlineTableUnit, rec::kErrEndAlt, r).ok()) {
    rec::write(frame.out(), "(1X,A10,A4,F8.3,1X,A2,2(F8.2,1X,A2),2(F8.2,1X,A2,'/',A2))", r.TITEL,
               r.LABEL, r.Z, r.DIM1, r.XMAX, r.DIM2, r.YMAX, r.DIM2, r.D, r.DIM2, r.DIM3, r.DY,
               r.DIM2, r.DIM3);
    frame.count();
    if (!frame.paging_check()) break;
  }
  // The unit is rewound, not closed, and is left at the start of the file.
  rec::rewind(kBeamlineTableUnit);
  // No row was read: the no-data line and the end message are written, then Next::kExit ends the
  // lister instead of returning to the keyword field.
  if (frame.counted() == 0) {
    frame.no_data();
    frame.end();
    return Next::kExit;
  }
  frame.end();
  return Next::kKeywordField;
}

}  // namespace tables
