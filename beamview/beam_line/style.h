// How the beam-line figure, with its curves or the second-order plot, looks
// on each device: the scale, inks, line widths and the text size by meaning,
// and every other point where the window and the paper differ.  The figure
// is written once against a Pen and a Style; the two tables stand side by
// side in style.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace beamview {

// Colour indices of the device's own table (window 0 to 8, paper 0 to 7).
struct Inks {
  int frame;          // frame, ticks, axis, header, title
  int aperture;       // an aperture, its label and value characters
  int bend_aperture;  // the same for a bend
  int slit;           // slit jaws and slit labels
  int drift_marker;   // drift markers and their labels
  int steerer;        // steerer markers and their labels
  int measurement;    // measurement markers
  // Curves of the m-th envelope file read (current run first, then the
  // kept runs): runs[m mod 4].
  std::array<int, 4> runs;
  // The dispersion curves and the rays switch to these; none: the file's ink.
  std::optional<int> dispersion;
  std::optional<int> ray;
  int new_run;        // the new run's curves drawn over the picture
  int repainted_run;  // the curves last drawn, before a new run
};

// Line widths (the window keeps its layer's width and ignores them).
struct Widths {
  float frame;
  float axis;      // axis, title, header
  float aperture;  // apertures and slit jaws
  float marker;    // labels, value characters and markers
  float envelope;
  float curve_beside_envelope;  // the other curves of a file that has envelopes
};

// The second-order plot, drawn over the frame in place of the curves.
struct SecondOrderStyle {
  int label_ink;                   // the TMAX= label
  std::array<int, 4> code_inks;    // curves and legend entries of the codes 1 to 4
  int legend_right;                // plot x of the last legend entry
  std::optional<float> text_size;  // set before each text; none: the size in force
  bool stroke_each_curve;          // the page strokes every curve as it ends
};

struct Style {
  float scalx;  // device units per plot unit along the beam line
  float scaly;  // and across it
  Inks ink;
  Widths width;
  float text_size;  // window font or Courier size
  // y of the frame's bottom edge and x of its right edge in device units:
  // the window keeps them inside its last pixel row and column.
  float frame_bottom;
  float frame_right;
  // The window draws the frame's outline and then its ticks; the paper
  // draws each edge in ten segments, each ending in its tick.
  bool frame_outline_first;
  // A measurement kind is drawn when its flag is above 0 (window) or
  // equals 1 (paper).
  bool measurement_flag_must_be_one;
  // The window starts every envelope file's curves forward-backward anew;
  // the paper carries the pen direction over.
  bool direction_reset_per_file;
  SecondOrderStyle second_order;

  int run_ink(int m) const { return ink.runs[static_cast<std::size_t>(m % 4)]; }
  bool measurement_kind_drawn(std::int32_t flag) const {
    return measurement_flag_must_be_one ? flag == 1 : flag > 0;
  }
};

// The window's style at WX, WY window pixels per plot unit.
Style window_style(float WX, float WY);
// The paper's style: plot units, which the page's coltag scales.
Style paper_style();

}  // namespace beamview
