/*
 * Fills every field of the two device styles; both devices use the same ink numbers and differ in
 * scale, line width, text size, margin and the two flags.
 */
#include "beamview/ellipses/ellipse_style.h"

namespace beamview {

EllipseStyle ellipse_window_style(float SCALX, float SCALY, std::int32_t SIZE) {
  return {
      .sx = SCALX,
      .sy = SCALY,
      .line_width = 1.0f,
      .text_size = static_cast<float>(SIZE),
      .curve_ink = 3,  // spring green
      .axis_ink = 2,   // red
      .text_ink = 1,   // white
      .text_margin = 30.0f,
      .end_with_move = true,
      .longitudinal_unit_shown = false,
  };
}

// The line width follows A, so a one-frame page (A 1) draws 2 wide and a half-scale page 1.
EllipseStyle ellipse_paper_style(float A, float B, std::int32_t IFONT) {
  return {
      .sx = A,
      .sy = B,
      .line_width = 2.0f * A,
      .text_size = IFONT == 3 ? 15.0f : 7.0f,
      .curve_ink = 3,  // green
      .axis_ink = 2,   // red
      .text_ink = 1,   // black
      .text_margin = 0.0f,
      .end_with_move = false,
      .longitudinal_unit_shown = true,
  };
}

}  // namespace beamview
