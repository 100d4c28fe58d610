/*
 * Chooses the mode from the first letter of argument 1: an ellipse viewer, keeping the run, or the
 * main display. Each path ends the program, so a matched ellipse mode never reaches the later
 * tests.
 */
#include "beamview/startup.h"

#include <string_view>

#include "beamview/display/main_display.h"
#include "beamview/ellipses/ellipse_viewers.h"
#include "beamview/shared/kept_runs.h"
#include "common/record.h"
#include "graphics/xwi.h"

namespace beamview {
namespace {

using Viewer = void (*)(float, float);

struct EllipseMode {
  char letter;
  std::string_view title;
  WindowShape window;
  Viewer viewer;
};

// Tested in this order on the first character of argument 1, case as shown.
constexpr EllipseMode kEllipseModes[] = {
    {'L', "ELLIPSE (dl,dp/p)", kHalfEllipseWindow, eliw2},
    {'E', "ELLIPSES (x,x' and y,y')", kEllipseWindow, eliw},
    {'S', "ELLIPSES (x,y and x',y')", kEllipseWindow, eliw3},
};

// Opens the window of `shape` at the stored place and scale.
WindowScale open_window(std::string_view title, const WindowShape& shape) {
  // The stored geometry is checked against this window's own shape, so a half-width window is
  // judged by its half width.
  const WindowScale scale = read_window_scale(shape);
  const WindowPixels size = window_pixels(scale, shape);
  graphics::xwi::inixwi(title, scale.XOFF, scale.YOFF, size.width, size.height);
  return scale;
}

[[noreturn]] void run_ellipse_mode(const EllipseMode& mode) {
  graphics::xwi::mysleep(500);
  const WindowScale scale = open_window(mode.title, mode.window);
  graphics::xwi::erase();
  // The viewer gets the x scale and WY2, the y scale of the 760-unit-high ellipse windows.
  mode.viewer(scale.WX, scale.WY2);
  rec::stop();
}

}  // namespace

void start_mode() {
  rec::Text<80> answer;
  rec::arg(1, answer);
  for (const EllipseMode& mode : kEllipseModes) {
    if (answer[0] == mode.letter) run_ellipse_mode(mode);
  }
  if (answer[0] == 'K') {
    saverun();
    rec::stop();
  }
  main_display(open_window("KELVARION", kMainWindow));
}

}  // namespace beamview
