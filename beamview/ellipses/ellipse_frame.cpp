/*
 * Draws one ellipse frame: one or two phase-space ellipses, each in its own box with axes, ticks,
 * axis names and text lines. box_values derives from a box's maxima and correlation the full
 * scale, tick step, half-axes, phase, emittance and tilt angle. frame_place picks the frame's
 * centre from its slot. draw_ellipse_frame draws in plot units through a PlotPen scaled by the
 * style: curves and centre lines first, then axes, ticks and names, then the text, each group in
 * its ink.
 */
#include "beamview/ellipses/ellipse_frame.h"

#include <cmath>

#include "beamview/ellipses/ellipse_scale.h"
#include "graphics/plot_pen.h"

namespace beamview {
namespace {

constexpr float kPi = 3.14159f;
constexpr int kCurvePoints = 101;
constexpr float kRightBoxShift = 500.0f;
constexpr float kTickHalf = 3.0f;
constexpr int kTicksPerSide = 10;
// Vertical centres by slot: slots 1 and 2 on the upper row, slots 3 and 4 on the lower one.
constexpr SlotCentres kOFFY = {1100.0f, 1100.0f, 325.0f, 325.0f};

// A box's place in plot units.
struct BoxPlace {
  float OFFX, BEGX, ENDX;
};

void draw_line(graphics::Pen& pen, float x1, float y1, float x2, float y2) {
  pen.move(x1, y1);
  pen.draw(x2, y2);
}

void draw_ellipse(graphics::PlotPen& pen, const BoxValues& v, float OFFX, float OFFY1) {
  for (int i = 1; i <= kCurvePoints; ++i) {
    // 101 points in steps of 2π/100, so point 101 comes back to the start and closes the curve.
    const float DE = static_cast<float>(2 * (i - 1)) * kPi / 100.0f;
    const float x = v.xm * std::cos(DE) + OFFX;
    // Shifting the sine by the phase asin(r) tilts the ellipse; with r = 0 it is upright, with
    // half-axes xm and ym.
    const float y = v.ym * std::sin(DE + v.phase) + OFFY1;
    if (i == 1) {
      pen.move(x, y);
    } else {
      pen.draw(x, y);
    }
  }
}

// The lines joining the points of largest and smallest y and of largest and
// smallest x.
void draw_centre_lines(graphics::PlotPen& pen, const BoxValues& v, float OFFX, float OFFY1) {
  const float r = v.correlation;
  // Since sin(phase) = r, the curve's top lies at x = r·xm and its rightmost point at y = r·ym.
  draw_line(pen, OFFX + r * v.xm, OFFY1 + v.ym, OFFX - r * v.xm, OFFY1 - v.ym);
  draw_line(pen, OFFX + v.xm, OFFY1 + r * v.ym, OFFX - v.xm, OFFY1 - r * v.ym);
}

// Ticks on both sides of `centre`, a pair only while both stay on the axis
// from `begin` to `end`, tested in device units.  `across` is the other
// coordinate of the axis.
void draw_ticks(graphics::PlotPen& pen, Axis axis, float centre, float begin, float end, float step,
                float across) {
  const auto device = [&](float at) {
    return axis == Axis::kHorizontal ? pen.device_x(at) : pen.device_y(at);
  };
  for (int k = 1; k <= kTicksPerSide; ++k) {
    const float plus = centre + static_cast<float>(k) * step;
    const float minus = centre - static_cast<float>(k) * step;
    // A pair is skipped when either tick would leave the axis, compared after the pen's conversion
    // to device units.
    if (device(plus) > device(end) || device(minus) < device(begin)) continue;
    for (float at : {plus, minus}) {
      if (axis == Axis::kHorizontal) {
        draw_line(pen, at, across - kTickHalf, at, across + kTickHalf);
      } else {
        draw_line(pen, across - kTickHalf, at, across + kTickHalf, at);
      }
    }
  }
}

}  // namespace

BoxValues box_values(const EllipseBox& box) {
  BoxValues v;
  v.hmax = sound_maximum(box.hmax);
  v.vmax = sound_maximum(box.vmax);
  v.correlation = sound_correlation(box.correlation);
  v.hscale = full_scale(v.hmax);
  v.vscale = full_scale(v.vmax);
  v.hstep = tick_step(v.hscale);
  v.vstep = tick_step(v.vscale);
  // The full scale maps to kHalfAxis, so a maximum equal to the scale reaches the box's edge.
  v.xm = v.hmax * kHalfAxis / v.hscale;
  v.ym = v.vmax * kHalfAxis / v.vscale;
  v.phase = std::asin(v.correlation);
  // For maxima 2 and 3 with r = 0.6, the emittance is 2·3·0.8 = 4.8.
  v.emittance = v.hmax * v.vmax * std::sqrt(1.0f - v.correlation * v.correlation);
  v.chi = (180.0f / kPi) * std::asin(v.correlation);
  return v;
}

TextLine position_line(const plotfiles::ElementColumns& element, const rec::Text<2>& DIM1) {
  return text_line(0, Edge::kBottom, 100.0f, "('z= ',F7.3,1X,A2,2X,A4)", element.Z, DIM1,
                   element.LABEL);
}

FramePlace frame_place(const SlotCentres& OFFX, int slot, int frames_per_page) {
  // One frame per page always takes slot 3's centre; otherwise slot n takes index n − 1.
  const auto i = static_cast<std::size_t>(frames_per_page == 1 ? 3 : slot) - 1;
  return {OFFX[i], kOFFY[i]};
}

void draw_ellipse_frame(graphics::Pen& device, const EllipseStyle& style, const FramePlace& place,
                        const FrameContent& frame) {
  graphics::PlotPen pen(device, style.sx, style.sy);
  const float OFFY1 = place.OFFY1;
  const float BEGY1 = OFFY1 - kHalfAxis;
  const float ENDY1 = OFFY1 + kHalfAxis;
  std::vector<BoxPlace> boxes;
  for (std::size_t b = 0; b < frame.boxes.size(); ++b) {
    // The second box stands 500 units right of the first.
    const float OFFX = b == 0 ? place.OFFX1 : place.OFFX1 + kRightBoxShift;
    boxes.push_back({OFFX, OFFX - kHalfAxis, OFFX + kHalfAxis});
  }

  pen.colour(style.curve_ink);
  for (std::size_t b = 0; b < boxes.size(); ++b) {
    draw_ellipse(pen, frame.boxes[b], boxes[b].OFFX, OFFY1);
  }
  for (std::size_t b = 0; b < boxes.size(); ++b) {
    draw_centre_lines(pen, frame.boxes[b], boxes[b].OFFX, OFFY1);
  }

  pen.colour(style.axis_ink);
  for (const BoxPlace& box : boxes) {
    draw_line(pen, box.BEGX, OFFY1, box.ENDX, OFFY1);
    draw_line(pen, box.OFFX, BEGY1, box.OFFX, ENDY1);
  }
  for (std::size_t b = 0; b < boxes.size(); ++b) {
    draw_ticks(pen, Axis::kHorizontal, boxes[b].OFFX, boxes[b].BEGX, boxes[b].ENDX,
               frame.boxes[b].hstep, OFFY1);
  }
  for (std::size_t b = 0; b < boxes.size(); ++b) {
    draw_ticks(pen, Axis::kVertical, OFFY1, BEGY1, ENDY1, frame.boxes[b].vstep, boxes[b].OFFX);
  }
  if (style.end_with_move) pen.move(0.0f, 0.0f);

  for (const AxisName& name : frame.names) {
    const BoxPlace& box = boxes[static_cast<std::size_t>(name.box)];
    if (name.axis == Axis::kVertical) {
      // A vertical axis name stands above the axis top, a horizontal one right of the axis end.
      pen.text(box.OFFX + 5.0f, ENDY1 + 10.0f, name.text);
    } else {
      pen.text(box.ENDX + 5.0f, OFFY1, name.text);
    }
  }

  pen.colour(style.text_ink);
  for (const TextLine& line : frame.lines) {
    const BoxPlace& box = boxes[static_cast<std::size_t>(line.box)];
    // Top lines stand `distance` above the box and bottom lines below it, starting the style's
    // margin left of the box's left edge.
    const float y = line.edge == Edge::kTop ? ENDY1 + line.distance : BEGY1 - line.distance;
    pen.text(box.BEGX - style.text_margin, y, line.text.view());
  }
}

}  // namespace beamview
