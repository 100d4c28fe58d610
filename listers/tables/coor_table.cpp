/*
 * Copies the floor coordinate file to the current output, one text line per row, with paging.
 */
#include "listers/tables/frame.h"
#include "listers/tables/tables.h"
#include "plotfiles/floor_coordinate_file.h"

namespace tables {
namespace {

// The 54 widens the file-mode end message from the default 52 columns.
const TableInfo kCoorTable{"(' ',A1,'[0J    Floor Layout Coordinates',/)",
                           "(/,'     Floor Layout Coordinates',/)", "COORDS.DAT", 54};

}  // namespace

Next list_coor(Session& session) {
  TableFrame frame(session, kCoorTable);
  frame.heading();
  using plotfiles::kFloorCoordinateUnit;
  rec::open(kFloorCoordinateUnit, plotfiles::kFloorCoordinateFileName, rec::OpenStatus::kOld);
  plotfiles::FloorCoordinateLine line;
  rec::IoStatus status;
  while (
      (status = plotfiles::read_floor_coordinate_line(kFloorCoordinateUnit, rec::kErrEndAlt, line))
          .ok()) {
    rec::write(frame.out(), "(A)", line);
    frame.count();
    if (!frame.paging_check()) break;
  }
  // A read error, as opposed to end of file, writes the no-data line and returns Next::kExit at
  // once, before the rewind, the close and frame.end().
  if (status.error()) {
    frame.no_data();
    return Next::kExit;
  }
  rec::rewind(kFloorCoordinateUnit);
  rec::close(kFloorCoordinateUnit);
  // A file that is at its end on the first read gives the no-data line, the end message and
  // Next::kExit.
  if (frame.counted() == 0) {
    frame.no_data();
    frame.end();
    return Next::kExit;
  }
  frame.end();
  return Next::kKeywordField;
}

}  // namespace tables
