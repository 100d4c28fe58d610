// The plot frame: the units in which the builder writes its plot files and
// the display draws them.  1000 units along the beam line and 700 across,
// y growing upwards, with the beam axis at 350; a horizontal-plane value
// lies below the axis and a vertical-plane value above it, its full scale
// (XMPL, YMPL) at the frame's edge.
//
// The arithmetic is 32-bit and in this order wherever a position is made,
// so that the builder's files and the display's pictures agree to the bit.
#pragma once

namespace plotfiles {

inline constexpr float kPlotWidth = 1000.0F;
inline constexpr float kPlotHeight = 700.0F;
inline constexpr float kPlotAxis = 350.0F;

// A distance along the beam line from ZMIN, in metres, as plot units.
constexpr float plot_z(float from_zmin, float ZMIN, float ZMAX) {
  return from_zmin * kPlotWidth / (ZMAX - ZMIN);
}

// A value of the horizontal plane, below the axis, and of the vertical
// plane, above it, at the full scale `scale`.
constexpr float plot_below_axis(float value, float scale) {
  return kPlotAxis - value * kPlotAxis / scale;
}
constexpr float plot_above_axis(float value, float scale) {
  return kPlotAxis + value * kPlotAxis / scale;
}

// The aperture lines of a magnet whose half-aperture is `share` of the full
// scale.
constexpr float aperture_below_axis(float share) {
  return (1.0F - share) * kPlotAxis;
}
constexpr float aperture_above_axis(float share) {
  return (share + 1.0F) * kPlotAxis;
}

// A y limited to the frame, 0 to 700.
constexpr float within_frame(float y) {
  if (y < 0.0F) y = 0.0F;
  if (y > kPlotHeight) y = kPlotHeight;
  return y;
}

}  // namespace plotfiles
