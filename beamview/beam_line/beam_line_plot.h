// The beam-line plot of one run, drawn from the plot files FOR009.DAT,
// FOR010.DAT, FOR008.DAT and FOR014.DAT: frame, axis with metre ticks,
// header and title, apertures and slit jaws, magnet and slit labels, drift,
// steerer and measurement markers.
#pragma once

#include <cstdint>

#include "beamview/beam_line/drawing_state.h"
#include "beamview/beam_line/style.h"
#include "graphics/pen.h"

namespace beamview {

struct PlotOutcome {
  bool range_read = false;  // zmin, zmax and iyueb come from this drawing
  bool complete = false;    // false when the figure ended early
  float zmin = 0.0f;
  float zmax = 0.0f;
  std::int32_t iyueb = 0;  // title height, 0 without title
};

// Sets the figure's colour, text size and line width, then draws.  The
// figure ends early, drawing nothing more, when the header line of
// FOR009.DAT or the first record of FOR010.DAT cannot be read.  A missing
// plot file, or one that ends before its first record, ends the program by
// the fatal path.
PlotOutcome draw_beam_line_plot(graphics::Pen& pen, const Style& style, DrawingState& state);

}  // namespace beamview
