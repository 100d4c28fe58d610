// How an ellipse page looks on each device: the one place where the window
// and the paper differ.
#pragma once

#include <cstdint>

namespace beamview {

struct EllipseStyle {
  float sx = 1.0f;  // device units per plot unit along x
  float sy = 1.0f;  // along y; the tick test compares scaled values
  float line_width = 1.0f;
  float text_size = 0.0f;                // window font index, or Courier points
  int curve_ink = 0;                     // ellipses and the lines through their centres
  int axis_ink = 0;                      // axes, ticks and axis names
  int text_ink = 0;                      // the text lines
  float text_margin = 0;                 // text lines start this far left of their box
  bool end_with_move = false;            // a move to (0, 0) ends the ticks' polyline
  bool longitudinal_unit_shown = false;  // DIM7 "MM"/"CM" shown as "mm"/"cm"
};

// The window at the dialogue's scale, with text font SIZE.  The window keeps
// its layer's line width.
EllipseStyle ellipse_window_style(float SCALX, float SCALY, std::int32_t SIZE);

// The page of the PostScript twins: factors A and B (1 for one frame per
// page, 0.5 for more) and the window font IFONT, which picks the text size.
EllipseStyle ellipse_paper_style(float A, float B, std::int32_t IFONT);

}  // namespace beamview
