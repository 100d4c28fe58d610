// FOR029.DAT, the floor coordinates (FloorCoordinateFile): text lines that
// the outside computation writes with each run and the suite does not
// interpret.  A reader takes each line as 100 characters, blank-padded or cut
// after column 100.
#pragma once

#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kFloorCoordinateUnit = 29;
inline constexpr std::string_view kFloorCoordinateFileName = "FOR029.DAT";

using FloorCoordinateLine = rec::Text<100>;

void write_floor_coordinate_line(int unit, std::string_view line);
rec::IoStatus read_floor_coordinate_line(int unit, rec::Alt alt, FloorCoordinateLine& line);

}  // namespace plotfiles
