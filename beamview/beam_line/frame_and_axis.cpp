// The frame with its ticks, and the beam axis with its metre ticks.
#include "beamview/beam_line/figure.h"
#include "plotfiles/display_parameter_file.h"
#include "plotfiles/plot_frame.h"

namespace beamview {
namespace {

using plotfiles::kPlotAxis;
using plotfiles::kPlotHeight;
using plotfiles::kPlotWidth;

constexpr int kTicks = 10;
constexpr float kTickStep = 70.0f;  // between ticks on the side edges
constexpr float kTickLength = 5.0f;
constexpr float kTopStep = kPlotWidth / kTicks;

float tick_y(int k) {
  return kTickStep * static_cast<float>(k);
}

// The window: the outline, then the ticks.
void outline_then_ticks(Figure& f, float bottom) {
  graphics::Pen& device = f.pen.device();
  const float right = f.style.frame_right;
  device.move(0.0f, bottom);
  f.pen.draw(0.0f, kPlotHeight);
  device.draw(right, f.pen.device_y(kPlotHeight));
  device.draw(right, bottom);
  device.draw(0.0f, bottom);
  for (int k = 1; k <= kTicks; ++k) {
    f.pen.move(kPlotWidth, tick_y(k));
    f.pen.draw(kPlotWidth - kTickLength, tick_y(k));
  }
  for (int k = 0; k < kTicks; ++k) {
    f.pen.move(0.0f, tick_y(k));
    f.pen.draw(kTickLength, tick_y(k));
  }
}

// The paper: each edge in ten segments, a side edge's segments each ending
// in its tick (right edge upwards, top leftwards, left downwards, bottom).
void edges_in_segments(Figure& f, float bottom) {
  graphics::Pen& device = f.pen.device();
  device.move(f.pen.device_x(kPlotWidth), bottom);
  for (int k = 1; k <= kTicks; ++k) {
    f.pen.draw(kPlotWidth, tick_y(k));
    f.pen.draw(kPlotWidth - kTickLength, tick_y(k));
    f.pen.move(kPlotWidth, tick_y(k));
  }
  for (int k = 1; k <= kTicks; ++k)
    f.pen.draw(kPlotWidth - kTopStep * static_cast<float>(k), kPlotHeight);
  for (int k = kTicks - 1; k >= 0; --k) {
    f.pen.draw(0.0f, tick_y(k));
    f.pen.draw(kTickLength, tick_y(k));
    f.pen.move(0.0f, tick_y(k));
  }
  for (int k = 1; k <= kTicks; ++k) {
    device.draw(f.pen.device_x(kTopStep * static_cast<float>(k)), bottom);
  }
}

// The header's fields hold -99.99 to 999.99; a range outside them, or
// empty, or not a number, gets no metre ticks.
bool tickable(float zmin, float zmax) {
  return zmin >= -99.99f && zmax <= 999.99f && zmax > zmin;
}

}  // namespace

void draw_frame(Figure& f) {
  if (f.style.frame_outline_first) {
    outline_then_ticks(f, f.style.frame_bottom);
  } else {
    edges_in_segments(f, f.style.frame_bottom);
  }
}

// From the right edge to the left, with a tick from 345 to 355 at every
// metre mark inside the frame and a half tick at the right edge.
void draw_axis(Figure& f, float zmin, float zmax) {
  constexpr float kBelow = kPlotAxis - 5.0f;
  constexpr float kAbove = kPlotAxis + 5.0f;
  float previous = kPlotWidth;
  if (tickable(zmin, zmax)) {
    const float scale = kPlotWidth / (zmax - zmin);
    const std::int32_t izmin = plotfiles::truncate_to_integer(zmin);
    const std::int32_t izmax = plotfiles::truncate_to_integer(zmax);
    const std::int32_t n = izmax - izmin;
    std::int32_t k = 1;
    if (n > 20) k = 2;
    if (n > 50) k = 5;
    if (n > 200) k = 20;
    if (n > 500) k = 50;
    const float anf = (zmin - static_cast<float>(izmin)) * scale;
    for (std::int32_t i = n / k + 1; i >= 1; --i) {
      const float s = static_cast<float>(i * k) * scale - anf;
      if (s > kPlotWidth) continue;
      f.pen.move(previous, kBelow);
      f.pen.draw(previous, kPlotAxis);
      f.pen.draw(s, kPlotAxis);
      f.pen.draw(s, kAbove);
      previous = s;
    }
  }
  f.pen.move(previous, kBelow);
  f.pen.draw(previous, kPlotAxis);
  f.pen.draw(0.0f, kPlotAxis);
}

}  // namespace beamview
