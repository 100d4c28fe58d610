/*
 * Reads one second-order file into per-element points and finds their largest magnitude.
 * read_second_order_points fills, for each element kept, an x position and one value per accepted
 * code. largest_magnitude then scans those values, so it is only meaningful after a read.
 */
#include "beamview/second_order/second_order_points.h"

#include <cmath>

#include "plotfiles/element_kind.h"
#include "plotfiles/plot_frame.h"
#include "plotfiles/second_order_file.h"

namespace beamview {

float SecondOrderPoints::largest_magnitude() const {
  float largest = 0.0f;
  // Every slot of each row is scanned, not only the accepted codes. Unused slots stay 0 from the
  // reset, so they never raise the result, and a file with no points gives 0.
  for (std::size_t p = 0; p < static_cast<std::size_t>(count); ++p) {
    for (float v : value[p]) {
      if (std::fabs(v) > largest) largest = std::fabs(v);
    }
  }
  return largest;
}

bool read_second_order_points(std::string_view name, const AcceptedCodes& codes,
                              const ZPlacement& place, SecondOrderPoints& points) {
  constexpr int unit = plotfiles::kSecondOrderUnit;
  if (!rec::open(unit, name, rec::OpenStatus::kOld, rec::Form::kUnformatted,
                 rec::Access::kSequential, rec::kErrAlt)
           .ok()) {
    return false;
  }
  // Opening the file that the unit still holds from an earlier drawing
  // keeps its position; every drawing reads from the start.
  rec::rewind(unit);
  plotfiles::SecondOrderHeader header;
  plotfiles::read_second_order_header(unit, rec::kNoAlt, header);
  // The points are cleared only after the open succeeded, so a false return leaves the caller's
  // points as they were.
  points = {};
  plotfiles::MatrixRecord element;
  // The count is tested before the read, so no record past the 500th is ever read.
  while (points.count < kMaxSecondOrderPoints &&
         plotfiles::read_matrix_record(unit, rec::kEndAlt, element).ok()) {
    if (element.ITYPE == plotfiles::type_code::kZRo) continue;
    const auto p = static_cast<std::size_t>(points.count++);
    points.x[p] = plotfiles::plot_z(element.Z - place.zmin, place.zmin, place.zmax);
    for (int l = 0; l < codes.count; ++l) {
      const SecondOrderCode& c = codes.code[static_cast<std::size_t>(l)];
      points.value[p][static_cast<std::size_t>(l)] =
          plotfiles::component_value(element, c.i, c.j, c.k);
    }
  }
  return true;
}

}  // namespace beamview
