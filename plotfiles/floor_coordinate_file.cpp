/*
 * Writes and reads each floor-coordinate line as one formatted record in the "(A)" layout.
 */
#include "plotfiles/floor_coordinate_file.h"

namespace plotfiles {

namespace {

const rec::Layout& line_layout() {
  // The layout is looked up once, on first use, and kept for every later call.
  static const rec::Layout& layout = rec::layout_for("(A)");
  return layout;
}

}  // namespace

void write_floor_coordinate_line(int unit, std::string_view line) {
  rec::write(unit, line_layout(), line);
}

rec::IoStatus read_floor_coordinate_line(int unit, rec::Alt alt, FloorCoordinateLine& line) {
  return rec::read(unit, line_layout(), alt, line);
}

}  // namespace plotfiles
