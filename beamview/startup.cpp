#include "beamview/startup.h"

#include <string_view>

#include "beamview/ellipse_viewers.h"
#include "beamview/kept_runs.h"
#include "beamview/main_display.h"
#include "common/record.h"
#include "graphics/xwi.h"

namespace beamview {
namespace {

using Viewer = void (*)(float, float);

struct EllipseMode {
  char letter;
  std::string_view title;
  float width;  // plot units; the height is 760 plot units
  Viewer viewer;
};

// Tested in this order on the first character of argument 1, case as shown.
constexpr EllipseMode kEllipseModes[] = {
    {'L', "ELLIPSE (dl,dp/p)", 500.0f, eliw2},
    {'E', "ELLIPSES (x,x' and y,y')", 1000.0f, eliw},
    {'S', "ELLIPSES (x,y and x',y')", 1000.0f, eliw3},
};

[[noreturn]] void run_ellipse_mode(const EllipseMode& mode, const WindowScale& scale) {
  graphics::xwi::mysleep(500);
  graphics::xwi::inixwi(mode.title, scale.XOFF, scale.YOFF, mode.width * scale.WX,
                        760.0f * scale.WY2);
  graphics::xwi::erase();
  mode.viewer(scale.WX, scale.WY2);
  rec::stop();
}

}  // namespace

void start_mode() {
  const WindowScale scale = read_window_scale();
  rec::Text<80> answer;
  rec::arg(1, answer);
  for (const EllipseMode& mode : kEllipseModes) {
    if (answer[0] == mode.letter) run_ellipse_mode(mode, scale);
  }
  if (answer[0] == 'K') {
    saverun();
    rec::stop();
  }
  graphics::xwi::inixwi("KELVARION", scale.XOFF, scale.YOFF, 1000.0f * scale.WX, 800.0f * scale.WY);
  main_display(scale);
}

}  // namespace beamview
