// Set-up and closing of the window layer.
#include <X11/Xutil.h>

#include <string>

#include "common/record.h"
#include "graphics/xwi.h"
#include "graphics/xwi_state.h"

namespace graphics::xwi {
namespace detail {
namespace {

// 16-bit channels, as XColor takes them.
struct Rgb16 {
  unsigned short red, green, blue;
};

// The index is the colour number given to set_col. Entry 1 is used by gc and the menu border, 2 by
// the cursor and highlight, 5 by the menu background, and 8 by the window background.
constexpr std::array<Rgb16, kColours> kColourTable = {{
    {0, 0, 0},              // black
    {65535, 65535, 65535},  // white: the drawing colour after set-up
    {65535, 0, 0},          // red
    {0, 65535, 32639},      // spring green
    {0, 0, 65535},          // blue
    {0, 65535, 65535},      // cyan
    {48316, 36751, 36751},  // rosy brown
    {65535, 65535, 0},      // yellow
    {771, 771, 771},        // near-black: the window background
}};

// XLFD patterns; the size field is in tenths of a point, giving 10-point menus and text fonts of
// 8, 10, 12 and 24 points.
constexpr std::string_view kMenuFont = "*-COURIER-BOLD-R-NORMAL--*-100-*";
constexpr std::array<std::string_view, kTextFonts> kTextFontNames = {
    "*-HELVETICA-MEDIUM-R-NORMAL--*-80-*",
    "*-HELVETICA-MEDIUM-R-NORMAL--*-100-*",
    "*-HELVETICA-MEDIUM-R-NORMAL--*-120-*",
    "*-HELVETICA-MEDIUM-R-NORMAL--*-240-*",
};

constexpr unsigned int kCrossCursor = 30;

// After set-up, requests are made without checking their outcome: one that
// fails (the keyboard given to the window while it is iconified, or back to
// a terminal window that has gone) is passed over instead of ending the
// process.  A failure in set-up itself still ends it.
int pass_over(Display*, XErrorEvent*) {
  return 0;
}

// A colour that cannot be allocated only prints a message and leaves its colind entry at 0. The
// menu colours are read after every entry has been tried.
void doDefineColorTable() {
  const Colormap map = DefaultColormap(g.dpy, g.screen);
  for (int i = 0; i < kColours; ++i) {
    const Rgb16& c = kColourTable[static_cast<std::size_t>(i)];
    XColor colour{};
    colour.red = c.red;
    colour.green = c.green;
    colour.blue = c.blue;
    colour.flags = DoRed | DoGreen | DoBlue;
    if (XAllocColor(g.dpy, map, &colour) == 0) {
      diag("Color " + std::to_string(i) + " not allocated");
    } else {
      g.colind[static_cast<std::size_t>(i)] = colour.pixel;
    }
  }
  g.menu_col_f = g.colind[5];
  g.menu_col_b = g.colind[2];
}

// A pattern that matches no font on the server falls back to the server's
// "fixed" font, so that every font id stays valid.
Font load_font(std::string_view pattern) {
  const std::string name(pattern);
  if (XFontStruct* info = XLoadQueryFont(g.dpy, name.c_str())) {
    const Font id = info->fid;
    // Frees only the font information; the font stays loaded, so its id remains usable.
    XFreeFontInfo(nullptr, info, 1);  // its character and property tables with it
    return id;
  }
  return XLoadFont(g.dpy, "fixed");
}

void doLoadFont() {
  g.fontm = load_font(kMenuFont);
  for (int i = 0; i < kTextFonts; ++i) {
    g.font[static_cast<std::size_t>(i)] = load_font(kTextFontNames[static_cast<std::size_t>(i)]);
  }
}

// The window uses the creation geometry and colour 8 as its background. StructureNotifyMask is
// what lets doMapWindow and closer see the map and unmap events.
void doCreateWindow() {
  XSetWindowAttributes attributes{};
  attributes.background_pixel = g.colind[kBackground];
  attributes.event_mask =
      KeyPressMask | ButtonPressMask | PointerMotionMask | ExposureMask | StructureNotifyMask;
  g.window1 = XCreateWindow(g.dpy, RootWindow(g.dpy, g.screen), g.window1X, g.window1Y,
                            static_cast<unsigned>(g.window1W), static_cast<unsigned>(g.window1H), 0,
                            DefaultDepth(g.dpy, g.screen), InputOutput,
                            DefaultVisual(g.dpy, g.screen), CWBackPixel | CWEventMask, &attributes);
}

GC window_gc(unsigned long foreground) {
  XGCValues values{};
  values.foreground = foreground;
  values.background = g.colind[kBackground];
  values.line_width = 1;
  values.line_style = LineSolid;
  return XCreateGC(g.dpy, g.window1, GCForeground | GCBackground | GCLineWidth | GCLineStyle,
                   &values);
}

// Created on the root window, so these contexts can draw into any menu window on that screen.
GC menu_gc(unsigned long foreground) {
  XGCValues values{};
  values.font = g.fontm;
  values.foreground = foreground;
  return XCreateGC(g.dpy, RootWindow(g.dpy, g.screen), GCFont | GCForeground, &values);
}

// Must follow doDefineColorTable and doLoadFont, because the contexts take their colours and menu
// font from them.
void doCreateGraphicsContext() {
  g.gc_c_on = window_gc(g.colind[2]);
  g.gc_c_off = window_gc(g.colind[kBackground]);
  g.gc = window_gc(g.colind[1]);
  g.ngc = menu_gc(g.menu_col_b);
  g.rgc = menu_gc(g.menu_col_f);
}

// Giving position and size as program hints asks the window manager to use the requested place.
void doWMHints(std::string_view title) {
  XSizeHints hints{};
  hints.flags = PPosition | PSize;
  hints.x = g.window1X;
  hints.y = g.window1Y;
  hints.width = g.window1W;
  hints.height = g.window1H;
  XSetWMNormalHints(g.dpy, g.window1, &hints);
  const std::string name(upto_zero(title));
  XStoreName(g.dpy, g.window1, name.c_str());
}

// Discards every event until the window is mapped, so drawing starts on a visible window.
void doMapWindow() {
  XMapWindow(g.dpy, g.window1);
  XEvent event;
  do {
    XNextEvent(g.dpy, &event);
  } while (event.type != MapNotify);
}

// Filled with the background colour, so a repair before the first grasave shows an empty window.
void doCreatePixmap() {
  Window root;
  int x, y;
  unsigned int w, h, border, depth;
  XGetGeometry(g.dpy, RootWindow(g.dpy, g.screen), &root, &x, &y, &w, &h, &border, &depth);
  g.pixmap = XCreatePixmap(g.dpy, g.window1, static_cast<unsigned>(g.window1W),
                           static_cast<unsigned>(g.window1H), depth);
  XFillRectangle(g.dpy, g.pixmap, g.gc_c_off, 0, 0, static_cast<unsigned>(g.window1W),
                 static_cast<unsigned>(g.window1H));
}

}  // namespace

// Fills the screen extents that on_screen_part and getscreenres read.
void query_screen() {
  Window root;
  unsigned int w, h, border, depth;
  XGetGeometry(g.dpy, RootWindow(g.dpy, g.screen), &root, &g.xr, &g.yr, &w, &h, &border, &depth);
  g.wr = static_cast<int>(w);
  g.hr = static_cast<int>(h);
}

}  // namespace detail

using detail::g;

// The order is needed: colours, then fonts, then the window, then the graphics contexts. The
// keyboard focus holder before this call is kept in window0, for vt220_pop to return the keyboard
// to.
void inixwi(std::string_view title, float x, float y, float w, float h) {
  if (g.dpy != nullptr) return;  // the window is open already
  g.dpy = XOpenDisplay(nullptr);
  if (g.dpy == nullptr) {
    detail::diag("Display not opened!");
    rec::exit_program(-1);
  }
  g.window1X = detail::cut(x);
  g.window1Y = detail::cut(y);
  g.window1W = detail::cut(w);
  g.window1H = detail::cut(h);
  int revert;
  XGetInputFocus(g.dpy, &g.window0, &revert);
  g.screen = DefaultScreen(g.dpy);
  detail::query_screen();
  detail::doDefineColorTable();
  detail::doLoadFont();
  detail::doCreateWindow();
  detail::doCreateGraphicsContext();
  g.fontcursor = XCreateFontCursor(g.dpy, detail::kCrossCursor);
  XDefineCursor(g.dpy, g.window1, g.fontcursor);
  detail::doWMHints(title);
  detail::doMapWindow();
  detail::doCreatePixmap();
  // Waits until the server has handled every set-up request, so any set-up failure still reaches
  // the default handler, which ends the process, before pass_over takes over.
  XSync(g.dpy, False);
  XSetErrorHandler(detail::pass_over);
}

// Waits for the unmap to complete before destroying the window. Resetting dpy lets inixwi open the
// window again.
void closer() {
  XUnmapWindow(g.dpy, g.window1);
  XEvent event;
  do {
    XNextEvent(g.dpy, &event);
  } while (event.type != UnmapNotify);
  XDestroyWindow(g.dpy, g.window1);
  XCloseDisplay(g.dpy);
  g.dpy = nullptr;
}

}  // namespace graphics::xwi
