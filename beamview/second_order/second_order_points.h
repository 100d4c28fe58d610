// The points of one second-order file (the current run or a kept run): per
// element its x position in plot units and the value of every accepted
// code.
#pragma once

#include <array>
#include <string_view>

#include "beamview/second_order/second_order_codes.h"

namespace beamview {

inline constexpr int kMaxSecondOrderPoints = 500;

// Where an element stands across the plot: z from zmin to zmax spans 1000
// plot units.
struct ZPlacement {
  float zmin = 0.0f;
  float zmax = 0.0f;
};

struct SecondOrderPoints {
  int count = 0;
  std::array<float, kMaxSecondOrderPoints> x{};
  std::array<std::array<float, kMaxSecondOrderCodes>, kMaxSecondOrderPoints> value{};

  // The largest magnitude of all values.
  float largest_magnitude() const;
};

// Reads the file on the second-order unit, which it leaves connected: the
// first 500 elements, beam-line rolls left out.  False, with nothing read,
// when the file cannot be opened.  A file without its header record or
// with a short element record ends the program by the fatal I/O path.
bool read_second_order_points(std::string_view name, const AcceptedCodes& codes,
                              const ZPlacement& place, SecondOrderPoints& points);

}  // namespace beamview
