// The floor for beamview's start to window mapped: the X work of the window
// layer's set-up up to the map, in a program of Xlib alone.  It opens the
// display, asks for the input focus and the root geometry, allocates the nine
// colours, loads the menu font and the four text fonts (a missing one falls
// back to "fixed"), creates beamview's default window (800 x 640 at 5, 50)
// with the same attributes, its five graphics contexts and its cursor, sets
// its size hints and name, maps it and waits for its MapNotify.  It then
// waits to be killed (bench/map_clock does that).
//
//   window_floor
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <iterator>

namespace {

constexpr int kX = 5, kY = 50, kWidth = 800, kHeight = 640;

struct Rgb16 {
  unsigned short red, green, blue;
};

// black, white, red, spring green, blue, cyan, rosy brown, yellow, and the
// near-black background.
constexpr Rgb16 kColours[] = {
    {0, 0, 0},         {65535, 65535, 65535}, {65535, 0, 0},     {0, 65535, 32639}, {0, 0, 65535},
    {0, 65535, 65535}, {48316, 36751, 36751}, {65535, 65535, 0}, {771, 771, 771},
};
constexpr int kBackground = 8;

// The menu font, then the four text fonts.
constexpr const char* kFonts[] = {
    "*-COURIER-BOLD-R-NORMAL--*-100-*",     "*-HELVETICA-MEDIUM-R-NORMAL--*-80-*",
    "*-HELVETICA-MEDIUM-R-NORMAL--*-100-*", "*-HELVETICA-MEDIUM-R-NORMAL--*-120-*",
    "*-HELVETICA-MEDIUM-R-NORMAL--*-240-*",
};

constexpr unsigned int kCrossCursor = 30;

struct Setup {
  Display* dpy;
  unsigned long pixel[std::size(kColours)];
  Font font[std::size(kFonts)];
  Window window;
};

void query_display(Display* dpy) {
  Window focus, root;
  int revert, x, y;
  unsigned int w, h, border, depth;
  XGetInputFocus(dpy, &focus, &revert);
  XGetGeometry(dpy, DefaultRootWindow(dpy), &root, &x, &y, &w, &h, &border, &depth);
}

void allocate_colours(Setup& s) {
  const Colormap map = DefaultColormap(s.dpy, DefaultScreen(s.dpy));
  for (std::size_t i = 0; i < std::size(kColours); ++i) {
    XColor colour{};
    colour.red = kColours[i].red;
    colour.green = kColours[i].green;
    colour.blue = kColours[i].blue;
    colour.flags = DoRed | DoGreen | DoBlue;
    XAllocColor(s.dpy, map, &colour);
    s.pixel[i] = colour.pixel;
  }
}

void load_fonts(Setup& s) {
  for (std::size_t i = 0; i < std::size(kFonts); ++i) {
    if (XFontStruct* info = XLoadQueryFont(s.dpy, kFonts[i])) {
      s.font[i] = info->fid;
      XFreeFontInfo(nullptr, info, 1);
    } else {
      s.font[i] = XLoadFont(s.dpy, "fixed");
    }
  }
}

void create_window(Setup& s) {
  XSetWindowAttributes attributes{};
  attributes.background_pixel = s.pixel[kBackground];
  attributes.event_mask =
      KeyPressMask | ButtonPressMask | PointerMotionMask | ExposureMask | StructureNotifyMask;
  const int screen = DefaultScreen(s.dpy);
  s.window = XCreateWindow(s.dpy, RootWindow(s.dpy, screen), kX, kY, kWidth, kHeight, 0,
                           DefaultDepth(s.dpy, screen), InputOutput, DefaultVisual(s.dpy, screen),
                           CWBackPixel | CWEventMask, &attributes);
}

// Three contexts for the window, two with the menu font for the root.
void create_contexts(const Setup& s) {
  for (const int colour : {2, kBackground, 1}) {
    XGCValues values{};
    values.foreground = s.pixel[colour];
    values.background = s.pixel[kBackground];
    values.line_width = 1;
    values.line_style = LineSolid;
    XCreateGC(s.dpy, s.window, GCForeground | GCBackground | GCLineWidth | GCLineStyle, &values);
  }
  for (const int colour : {2, 5}) {
    XGCValues values{};
    values.font = s.font[0];
    values.foreground = s.pixel[colour];
    XCreateGC(s.dpy, DefaultRootWindow(s.dpy), GCFont | GCForeground, &values);
  }
}

void name_window(const Setup& s) {
  XSizeHints hints{};
  hints.flags = PPosition | PSize;
  hints.x = kX;
  hints.y = kY;
  hints.width = kWidth;
  hints.height = kHeight;
  XSetWMNormalHints(s.dpy, s.window, &hints);
  XStoreName(s.dpy, s.window, "KELVARION");
}

void map_window(const Setup& s) {
  XMapWindow(s.dpy, s.window);
  XEvent event;
  do {
    XNextEvent(s.dpy, &event);
  } while (event.type != MapNotify);
}

}  // namespace

int main() {
  Setup s{};
  s.dpy = XOpenDisplay(nullptr);
  if (s.dpy == nullptr) {
    std::fputs("window_floor: cannot open the display\n", stderr);
    return 1;
  }
  query_display(s.dpy);
  allocate_colours(s);
  load_fonts(s);
  create_window(s);
  create_contexts(s);
  XDefineCursor(s.dpy, s.window, XCreateFontCursor(s.dpy, kCrossCursor));
  name_window(s);
  map_window(s);
  for (;;) pause();
}
