#include "beamview/display/picture.h"

#include <optional>

#include "beamview/beam_line/beam_line_plot.h"
#include "beamview/beam_line/envelope_curves.h"
#include "beamview/beam_line/style.h"
#include "beamview/display/side_tables.h"
#include "beamview/second_order/second_order_plot.h"
#include "beamview/shared/print_copy.h"
#include "common/record.h"
#include "graphics/xwi.h"
#include "plotfiles/aperture_file.h"
#include "plotfiles/drift_label_file.h"
#include "plotfiles/envelope_curve_file.h"
#include "plotfiles/measurement_marker_file.h"
#include "plotfiles/plot_label_file.h"
#include "plotfiles/second_order_file.h"

namespace beamview {
namespace {

namespace pf = plotfiles;

// What the window's drawings keep, and what displaps keeps: apart.
DrawingState window_state;
DrawingState paper_state;
// The curves of the last envelope file the window drew.
std::optional<EnvelopeCurves> last_curves;
ZRange last_range;

// The page of displaps: 0.64 and 0.63 page units per plot unit, placed at
// (85, 40), Courier at 10 points.
graphics::ps::Coltag page_setup(std::int32_t icolor) {
  return {icolor, 0.64f, 0.63f, 85.0f, 40.0f, 10.0f};
}

// A figure in the window goes to the server in a few writes at its end,
// rather than in one write for every line.
class WindowDrawing {
 public:
  WindowDrawing() { graphics::xwi::defer_flushes(true); }
  ~WindowDrawing() { graphics::xwi::defer_flushes(false); }
  WindowDrawing(const WindowDrawing&) = delete;
  WindowDrawing& operator=(const WindowDrawing&) = delete;
};

// The pending line is drawn; the pen rests at (0, 0) in the frame's ink.
void finish(graphics::Pen& pen, const Style& style) {
  pen.move(0.0f, 0.0f);
  pen.colour(style.ink.frame);
}

}  // namespace

bool draw_main_display(const WindowScale& scale, const SecondOrderCodes* codes) {
  const WindowDrawing drawing;
  graphics::WindowPen pen;
  pen.erase();
  const Style style = window_style(scale.WX, scale.WY);
  const PlotOutcome plot = draw_beam_line_plot(pen, style, window_state);
  if (plot.range_read) last_range = {plot.zmin, plot.zmax};
  if (plot.complete && codes != nullptr) {
    pen.colour(style.ink.frame);
    dtmw(pen, *codes, plot.zmin, plot.zmax, plot.iyueb, window_state.ltr, scale.WX, scale.WY);
  } else if (plot.complete) {
    if (std::optional<EnvelopeCurves> last = draw_all_runs(pen, style, window_state.ltr)) {
      last_curves = std::move(last);
    }
  }
  finish(pen, style);
  return plot.complete;
}

ZRange last_z_range() {
  return last_range;
}

void repaint_last_curves(const WindowScale& scale) {
  const WindowDrawing drawing;
  graphics::WindowPen pen;
  const Style style = window_style(scale.WX, scale.WY);
  pen.colour(style.ink.repainted_run);
  if (last_curves) draw_envelope_curves(pen, style, *last_curves, window_state.ltr);
  finish(pen, style);
}

void draw_new_run(const WindowScale& scale) {
  const WindowDrawing drawing;
  graphics::WindowPen pen;
  const Style style = window_style(scale.WX, scale.WY);
  pen.colour(style.ink.new_run);
  EnvelopeCurves curves;
  if (read_envelope_curves(pf::kEnvelopeCurveFileName, curves)) {
    draw_envelope_curves(pen, style, curves, window_state.ltr);
    last_curves = std::move(curves);
  }
  finish(pen, style);
}

void close_plot_files() {
  for (int unit : {pf::kSecondOrderUnit, pf::kEnvelopeCurveUnit, pf::kApertureUnit,
                   pf::kPlotLabelUnit, pf::kDriftLabelUnit, pf::kMeasurementMarkerUnit}) {
    rec::close(unit);
  }
}

void displaps(std::int32_t secord, const SecondOrderCodes& inf, const PrintJob& job) {
  graphics::PsPen page(kPageFileName, page_setup(job.icolor));
  const Style style = paper_style();
  const PlotOutcome plot = draw_beam_line_plot(page, style, paper_state);
  if (plot.complete && secord != 0) {
    page.colour(style.ink.frame);
    dtmps(page, inf, plot.zmin, plot.zmax, plot.iyueb, paper_state.ltr);
  } else if (plot.complete) {
    draw_all_runs(page, style, paper_state.ltr);
  }
  if (job.idac != 0) bedacps(page);
  if (job.igauss != 0) begaussps(page);
  page.move(0.0f, 0.0f);
  page.close();
}

}  // namespace beamview
