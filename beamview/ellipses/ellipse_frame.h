// One ellipse frame: for each of its one or two boxes the ellipse with two
// lines through its centre, the axes with their ticks, the axis names, and
// the text lines with the values behind the picture.  Drawn the same way
// into the window and onto the page, by the device's style.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "beamview/ellipses/ellipse_style.h"
#include "common/record.h"
#include "graphics/pen.h"
#include "plotfiles/element_table_file.h"

namespace beamview {

// The element's maxima along a box's horizontal and vertical axis and the
// correlation between them.
struct EllipseBox {
  float hmax = 0.0f;
  float vmax = 0.0f;
  float correlation = 0.0f;
};

// What a box shows, from its sound values, in 32-bit arithmetic.
struct BoxValues {
  float hmax = 0.0f, vmax = 0.0f, correlation = 0.0f;  // sound values
  float hscale = 0.0f, vscale = 0.0f;                  // full scales
  float hstep = 0.0f, vstep = 0.0f;                    // tick steps, plot units
  float xm = 0.0f, ym = 0.0f;                          // semi-axes, plot units
  float phase = 0.0f;                                  // radians
  float emittance = 0.0f;
  float chi = 0.0f;  // degrees
};
BoxValues box_values(const EllipseBox& box);

enum class Axis { kHorizontal, kVertical };

// An axis name, beside the end of an axis of a box.
struct AxisName {
  std::string_view text;
  int box = 0;
  Axis axis = Axis::kHorizontal;
};

// A text line above the top (kTop) or below the bottom of a box.
enum class Edge { kTop, kBottom };
struct TextLine {
  int box = 0;
  Edge edge = Edge::kTop;
  float distance = 0.0f;
  rec::Text<80> text;
};

// A text line written by its layout.
template <class... Items>
TextLine text_line(int box, Edge edge, float distance, std::string_view layout,
                   const Items&... items) {
  TextLine line{box, edge, distance, {}};
  rec::write(line.text, layout, items...);
  return line;
}

// The last line of every frame: the element's z, the z unit and its label.
TextLine position_line(const plotfiles::ElementColumns& element, const rec::Text<2>& DIM1);

struct FrameContent {
  std::vector<BoxValues> boxes;  // left, then right
  std::span<const AxisName> names;
  std::vector<TextLine> lines;
};

// Frame centres of the four slots, plot units.
using SlotCentres = std::array<float, 4>;

// Where a frame stands: the centre of its left box, the right box 500 plot
// units further right.  A page of one frame uses slot 3.
struct FramePlace {
  float OFFX1 = 0.0f;
  float OFFY1 = 0.0f;
};
FramePlace frame_place(const SlotCentres& OFFX, int slot, int frames_per_page);

void draw_ellipse_frame(graphics::Pen& pen, const EllipseStyle& style, const FramePlace& place,
                        const FrameContent& frame);

}  // namespace beamview
