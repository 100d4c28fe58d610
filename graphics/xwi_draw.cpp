// Drawing in window coordinates, saving the picture and repairing from it.
#include <string>

#include "graphics/xwi.h"
#include "graphics/xwi_state.h"

namespace graphics::xwi {
namespace detail {

// Stores the pixel in the shared xgcv copy first, then sends only the foreground field to gc, so
// xgcv keeps matching what gc was last given.
void set_foreground(unsigned long pixel) {
  g.xgcv.foreground = pixel;
  XChangeGC(g.dpy, g.gc, GCForeground, &g.xgcv);
}

void set_font(Font font) {
  g.xgcv.font = font;
  XChangeGC(g.dpy, g.gc, GCFont, &g.xgcv);
}

namespace {

// The rectangle of the window that lies on the screen, from the creation
// geometry and the screen extents.
struct Part {
  int x = 0, y = 0;
  unsigned int width = 0, height = 0;
};

// Starts from the creation geometry and trims the edges that fall off the screen. For example,
// with window1X 1000, W 400 and screen width 1280, the right edge is at 1400, so width becomes
// 280. With window1X -50, width becomes 350 and p.x becomes 50, so the copy starts at the first
// visible column.
Part on_screen_part() {
  Part p;
  int width = g.window1W;
  int height = g.window1H;
  if (static_cast<unsigned>(g.window1X + g.window1W) > static_cast<unsigned>(g.xr + g.wr)) {
    width = g.wr - g.window1X;
  }
  if (static_cast<unsigned>(g.window1Y + g.window1H) > static_cast<unsigned>(g.yr + g.hr)) {
    height = g.hr - g.window1Y;
  }
  if (g.window1X < 0) {
    width = g.window1W + g.window1X;
    p.x = -g.window1X;
  }
  if (g.window1Y < 0) {
    height = g.window1H + g.window1Y;
    p.y = -g.window1Y;
  }
  p.width = static_cast<unsigned>(width);
  p.height = static_cast<unsigned>(height);
  return p;
}

// Flips y so that user coordinates grow upward from the bottom edge. For example, with window1H
// 600, y 100 becomes row 500.
XPoint window_point(float x, float y) {
  return {static_cast<short>(cut(x)), static_cast<short>(g.window1H - cut(y))};
}

}  // namespace

// Uses the same offsets in both drawables, so the pixmap stays aligned pixel for pixel with the
// window.
void copy_on_screen_part(Drawable from, Drawable to) {
  const Part p = on_screen_part();
  XCopyArea(g.dpy, from, to, g.gc, p.x, p.y, p.width, p.height, p.x, p.y);
}

// Copies only while the repair flag is 1.
void doExposeA() {
  if (image == 1) copy_on_screen_part(g.pixmap, g.window1);
}

void restore_whole() {
  XCopyArea(g.dpy, g.pixmap, g.window1, g.gc, 0, 0, static_cast<unsigned>(g.window1W),
            static_cast<unsigned>(g.window1H), 0, 0);
}

}  // namespace detail

using detail::cut;
using detail::g;

void erase() {
  XClearWindow(g.dpy, g.window1);
}

void eraser(float x1, float y1, float x2, float y2) {
  XClearArea(g.dpy, g.window1, cut(x1), g.window1H - cut(y2), static_cast<unsigned>(cut(x2 - x1)),
             static_cast<unsigned>(cut(y2 - y1)), False);
}

// Draws the buffered points as one connected polyline, then empties the buffer. With no points it
// does nothing.
void flush_xwi() {
  if (g.xycount < 1) return;
  XDrawLines(g.dpy, g.window1, g.gc, g.xy.data(), g.xycount, CoordModeOrigin);
  g.xycount = 0;
  if (!g.flushes_deferred) XFlush(g.dpy);
}

// While flushes are deferred, flush_xwi leaves requests queued. Turning deferral off sends
// everything queued at once.
void defer_flushes(bool on) {
  g.flushes_deferred = on;
  if (!on) XFlush(g.dpy);
}

// Any pending polyline is drawn first, so a move always begins a separate line.
void gramov(float x, float y) {
  flush_xwi();
  g.xy[0] = detail::window_point(x, y);
  g.xycount = 1;
}

// At 499 buffered points the batch is drawn and its last point is reused as the first point of the
// next batch. This keeps the line unbroken, and the 500-point array never overflows.
void gradrw(float x, float y) {
  const XPoint point = detail::window_point(x, y);
  g.xy[static_cast<std::size_t>(g.xycount++)] = point;
  if (g.xycount == detail::kPolylineBatch) {
    flush_xwi();
    g.xy[0] = point;  // the continuation starts where this batch ended
    g.xycount = 1;
  }
}

// Flushes first so that lines already buffered are drawn in the old colour. An out-of-range index
// only prints a message and leaves the colour as it was.
void set_col(int icol) {
  flush_xwi();
  if (icol < 0 || icol >= detail::kColours) {
    detail::diag("Color index " + std::to_string(icol) + " out of range");
    return;
  }
  detail::set_foreground(g.colind[static_cast<std::size_t>(icol)]);
}

void set_col_l(int icol) {
  set_col(icol);
}

// Negative widths are rejected with a message. Zero is passed to the server as it is.
void lined(int iw) {
  if (iw < 0) {
    detail::diag("Line thickness " + std::to_string(iw) + " out of range");
    return;
  }
  g.xgcv.line_width = iw;
  XChangeGC(g.dpy, g.gc, GCLineWidth, &g.xgcv);
}

// Style 1 gives 2-pixel dashes with 2-pixel gaps. Any other value gives solid lines.
void linex(int istyle) {
  if (istyle == 1) {
    static const char kDashes[] = {2, 2};
    g.xgcv.line_style = LineOnOffDash;
    XChangeGC(g.dpy, g.gc, GCLineStyle, &g.xgcv);
    XSetDashes(g.dpy, g.gc, 0, kDashes, 2);
  } else {
    g.xgcv.line_style = LineSolid;
    XChangeGC(g.dpy, g.gc, GCLineStyle, &g.xgcv);
  }
}

// A font index outside 0 to 3 keeps the font in use.
void text_out(std::string_view text, float x, float y, int ifont) {
  // nrsave holds the last font index set here, so a repeated index skips the GC change. It starts
  // at -1, meaning no text font has been set yet.
  if (ifont != g.nrsave && ifont >= 0 && ifont < detail::kTextFonts) {
    detail::set_font(g.font[static_cast<std::size_t>(ifont)]);
    g.nrsave = ifont;
  }
  const std::string_view s = detail::upto_zero(text);
  XDrawImageString(g.dpy, g.window1, g.gc, cut(x), g.window1H - cut(y), s.data(),
                   static_cast<int>(s.size()));
}

// The rectangle covers y to y + h in user coordinates; its top row is window1H - y - h. The
// foreground is left as colour 1 or the background colour afterwards, until set_col changes it.
void marker(float x, float y, float w, float h, int on) {
  flush_xwi();
  detail::set_foreground(g.colind[on != 0 ? 1 : detail::kBackground]);
  XFillRectangle(g.dpy, g.window1, g.gc, cut(x), g.window1H - cut(y) - cut(h),
                 static_cast<unsigned>(cut(w)), static_cast<unsigned>(cut(h)));
  XFlush(g.dpy);
}

// Saves what is visible now and turns repair on, so later exposures and menus copy this picture
// back.
void grasave() {
  detail::copy_on_screen_part(g.window1, g.pixmap);
  detail::image = 1;
}

}  // namespace graphics::xwi
