// Times the beam-line picture in the window, in a working directory with
// plot files and DISPLAY set:
//
//   picture_bench [redraws]
//
// Prints, in milliseconds: the window being mapped (inixwi's return) to the
// first complete picture, and, unless `redraws` is 0, the median of that many
// full redraws; each full redraw is followed by a bare round trip (an erase),
// alternating, and the ratio of the two medians is printed too.  "Complete"
// means the server has carried out every request of the drawing (XSync).
// Also prints the X requests of one drawing.  The start of the process to
// the mapped window is timed from outside by bench/map_clock.
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "beamview/display/picture.h"
#include "beamview/shared/window_scale.h"
#include "common/record.h"
#include "graphics/xwi.h"
#include "graphics/xwi_state.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

Display* display() {
  return graphics::xwi::detail::g.dpy;
}

// The first picture in the just mapped window: its milliseconds, and its
// X requests.
void first_picture(const beamview::WindowScale& scale) {
  const Clock::time_point mapped = Clock::now();
  const unsigned long before = NextRequest(display());
  beamview::draw_main_display(scale, nullptr);
  const unsigned long requests = NextRequest(display()) - before;
  XSync(display(), False);
  std::printf("mapped to first picture       %8.2f ms\n", ms_since(mapped));
  std::printf("X requests of one drawing     %8lu\n", requests);
}

// Full redraws, each followed by a bare round trip: their medians.
void time_redraws(const beamview::WindowScale& scale, int count) {
  std::vector<double> redraw, round_trip;
  for (int i = 0; i < count; ++i) {
    beamview::close_plot_files();  // as at the command loop's entry
    Clock::time_point t = Clock::now();
    beamview::draw_main_display(scale, nullptr);
    XSync(display(), False);
    redraw.push_back(ms_since(t));
    t = Clock::now();
    graphics::xwi::erase();
    XSync(display(), False);
    round_trip.push_back(ms_since(t));
  }
  const double redraw_ms = median(redraw);
  const double round_trip_ms = median(round_trip);
  std::printf("full redraw, median of %3d    %8.2f ms\n", count, redraw_ms);
  std::printf("bare round trip, median       %8.3f ms\n", round_trip_ms);
  std::printf("redraw / round trip           %8.1f\n", redraw_ms / round_trip_ms);
}

}  // namespace

int main(int argc, char** argv) {
  rec::start(argc, argv);
  const int count = argc > 1 ? std::max(0, std::atoi(argv[1])) : 50;
  const beamview::WindowScale scale = beamview::read_window_scale(beamview::kMainWindow);
  const beamview::WindowPixels size = beamview::window_pixels(scale, beamview::kMainWindow);
  graphics::xwi::inixwi("picture bench", scale.XOFF, scale.YOFF, size.width, size.height);
  first_picture(scale);
  if (count > 0) time_redraws(scale, count);
  std::fflush(stdout);
  rec::stop();
}
