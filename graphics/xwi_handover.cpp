// Keyboard hand-over between the terminal's window and the graphics window,
// and the window and screen queries.
#include <cerrno>
#include <ctime>

#include "graphics/xwi.h"
#include "graphics/xwi_state.h"

namespace graphics::xwi {
namespace detail {

constexpr int kRestorePause = 100;
constexpr long kNanosPerMilli = 1000000;
constexpr long kMovementMessage = 78;

// Sleeps the whole pause even when the alarm of a prompt interrupts it.
void wait(int ms) {
  if (ms <= 0) return;
  timespec left{ms / 1000, (ms % 1000) * kNanosPerMilli};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace detail

using detail::g;

void vt220_pop() {
  XSynchronize(g.dpy, True);
  grasave();
  XLowerWindow(g.dpy, g.window1);
  if (g.focus == 1) {
    XSetInputFocus(g.dpy, g.window0, RevertToParent, CurrentTime);
    g.focus = 0;
  }
  XSynchronize(g.dpy, False);
}

void vt220_push() {
  XSynchronize(g.dpy, True);
  detail::take_focus();
  XRaiseWindow(g.dpy, g.window1);
  if (detail::image == 1) {
    detail::wait(detail::kRestorePause);
    detail::restore_whole();
  }
  XSynchronize(g.dpy, False);
}

// 0 by 0 when the query fails (the window is gone).
void getwindim(int& iw, int& ih) {
  Window root;
  int x, y;
  unsigned int w = 0, h = 0, border, depth;
  if (!XGetGeometry(g.dpy, g.window1, &root, &x, &y, &w, &h, &border, &depth)) w = h = 0;
  iw = static_cast<int>(w);
  ih = static_cast<int>(h);
}

void getscreenres(int& iw, int& ih) {
  detail::query_screen();
  iw = g.wr;
  ih = g.hr;
}

void mysleep(int ms) {
  detail::wait(ms);
}

void GetMovement(const XEvent& event) {
  if (event.xclient.message_type != detail::kMovementMessage) return;
  g.window1X = event.xclient.data.s[0];
  g.window1Y = event.xclient.data.s[1];
}

void GetConfigure(const XConfigureEvent& event) {
  g.window1X = g.window1X + g.window1W - event.width;
  g.window1Y = g.window1Y + g.window1H - event.height;
  g.window1W = event.width;
  g.window1H = event.height;
}

}  // namespace graphics::xwi
