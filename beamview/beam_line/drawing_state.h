// What a device's drawings of the beam-line picture keep from one to the
// next: the beam-line plot, its curves and the second-order plot.
#pragma once

#include <cstdint>

namespace beamview {

struct DrawingState {
  std::int32_t ltr = 0;   // pen direction
  std::int32_t imal = 0;  // successive label collisions
  bool slitcont = false;  // FOR008.DAT had a slit section
  bool slitlab = false;   // FOR009.DAT had a slit section
};

}  // namespace beamview
