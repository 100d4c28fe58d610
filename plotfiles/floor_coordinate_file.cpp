#include "plotfiles/floor_coordinate_file.h"

namespace plotfiles {

void write_floor_coordinate_line(int unit, std::string_view line) {
  rec::write(unit, "(A)", line);
}

int read_floor_coordinate_line(int unit, rec::Alt alt, FloorCoordinateLine& line) {
  return rec::read(unit, "(A)", alt, line);
}

}  // namespace plotfiles
