#include "beamview/second_order/second_order_plot.h"

#include <string>
#include <tuple>

#include "beamview/beam_line/list_passes.h"
#include "beamview/beam_line/style.h"
#include "beamview/second_order/plot_markers.h"
#include "beamview/second_order/second_order_codes.h"
#include "beamview/second_order/second_order_points.h"
#include "graphics/plot_pen.h"
#include "plotfiles/kept_run_name.h"
#include "plotfiles/plot_frame.h"
#include "plotfiles/second_order_file.h"

namespace beamview {
namespace {

constexpr float kMarkerSize = 10.0f;           // device units
constexpr float kAxis = plotfiles::kPlotAxis;  // plot y of the value 0

static_assert(std::tuple_size_v<decltype(SecondOrderStyle::code_inks)> == kMaxSecondOrderCodes,
              "an ink for every code");

using Marker = void (*)(graphics::Pen&, float, float, float);

// Code l of n: crosses, triangles up, triangles down, squares; a code alone
// gets squares.
Marker marker_of(int l, int n) {
  static constexpr Marker kMarkers[kMaxSecondOrderCodes] = {cross, triup, trido, square};
  return n == 1 ? square : kMarkers[l - 1];
}

int code_ink(const SecondOrderStyle& style, int l) {
  return style.code_inks[static_cast<std::size_t>(l - 1)];
}

void write_text(graphics::Pen& pen, const SecondOrderStyle& style, float x, float y,
                std::string_view text) {
  if (style.text_size) pen.text_size(*style.text_size);
  pen.text(x, y, text);
}

// The full scale, above the frame.
void draw_label(graphics::PlotPen& pen, const SecondOrderStyle& style, float ympl) {
  rec::Text<13> label;
  rec::write(label, "('TMAX=',E8.2)", ympl);
  pen.colour(style.label_ink);
  write_text(pen, style, 870.0f, 705.0f, label.view());
}

// One curve per code through the points, with a marker of the device's
// size around each; successive passes run in opposite directions.
void draw_curves(graphics::PlotPen& pen, const SecondOrderStyle& style, const AcceptedCodes& codes,
                 const SecondOrderPoints& points, float scaly, std::int32_t& ltr) {
  graphics::Pen& device = pen.device();
  for (int l = 1; l <= codes.count; ++l) {
    pen.colour(code_ink(style, l));
    const Marker marker = marker_of(l, codes.count);
    bool started = false;
    list_pass(ltr, points.count, 1, [&](std::int32_t p, std::int32_t) {
      const auto at = static_cast<std::size_t>(p - 1);
      const float x = pen.device_x(points.x[at]);
      const float y =
          pen.device_y(points.value[at][static_cast<std::size_t>(l - 1)] * scaly + kAxis);
      if (!started) device.move(x, y);
      started = true;
      device.draw(x, y);
      marker(device, x, y, kMarkerSize);
      device.move(x, y);
    });
    if (style.stroke_each_curve) pen.flush();
  }
}

// Each code's marker and name above the frame, the last at the right.
void draw_legend(graphics::PlotPen& pen, const SecondOrderStyle& style, const AcceptedCodes& codes,
                 std::int32_t iyueb) {
  const int n = codes.count;
  if (n == 1) return;
  graphics::Pen& device = pen.device();
  const float yt = pen.device_y(static_cast<float>(iyueb)) + 4.0f;
  for (int l = 1; l <= n; ++l) {
    const float xl = pen.device_x(static_cast<float>(style.legend_right - 85 * n + 85 * l));
    pen.colour(code_ink(style, l));
    marker_of(l, n)(device, xl, yt + 5.0f, kMarkerSize);
    const std::string name =
        "T" + std::string(codes.code[static_cast<std::size_t>(l - 1)].argument);
    write_text(device, style, xl + pen.device_x(15.0f), yt, name);
  }
}

// The current run sets the scale and draws the label and legend; its kept
// runs follow on the same scale.  Nothing is drawn without a code, without
// a z range, without the current run's file, or when all its values are 0.
void draw_second_order(graphics::Pen& device, const Style& style, const SecondOrderCodes& inf,
                       float zmin, float zmax, std::int32_t iyueb, std::int32_t& ltr) {
  const AcceptedCodes codes = accept_codes(inf);
  if (codes.count == 0 || zmax == zmin) return;
  graphics::PlotPen pen(device, style.scalx, style.scaly);
  const SecondOrderStyle& look = style.second_order;
  const ZPlacement place{zmin, zmax};
  SecondOrderPoints points;
  if (!read_second_order_points(plotfiles::kSecondOrderFileName, codes, place, points)) return;
  const float ymax = points.largest_magnitude();
  if (ymax == 0.0f) return;
  const float ympl = 1.25f * ymax;
  const float scaly = 350.0f / ympl;  // the full scale reaches the frame's edges
  draw_label(pen, look, ympl);
  draw_curves(pen, look, codes, points, scaly, ltr);
  draw_legend(pen, look, codes, iyueb);
  for (int n = 0; n < plotfiles::kKeptRunCount; ++n) {
    const std::string name = plotfiles::kept_run_name(plotfiles::kSecondOrderFileName, n);
    if (!read_second_order_points(name, codes, place, points)) break;
    draw_curves(pen, look, codes, points, scaly, ltr);
  }
  pen.move(0.0f, 0.0f);
}

}  // namespace

void dtmw(graphics::Pen& window, const SecondOrderCodes& inf, float zmin, float zmax,
          std::int32_t iyueb, std::int32_t& ltr, float WX, float WY) {
  draw_second_order(window, window_style(WX, WY), inf, zmin, zmax, iyueb, ltr);
}

void dtmps(graphics::Pen& page, const SecondOrderCodes& inf, float zmin, float zmax,
           std::int32_t iyueb, std::int32_t& ltr) {
  draw_second_order(page, paper_style(), inf, zmin, zmax, iyueb, ltr);
}

}  // namespace beamview
