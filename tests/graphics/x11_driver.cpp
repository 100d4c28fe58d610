/*
 * Drives a private Xvfb server for window tests. Xvfb forks the server, which picks a free display
 * number and writes it back through a pipe. X11Driver connects to that display and offers queries
 * of the window tree and of pixels, fake input through the XTest extension, and windows of its
 * own. Queries that must wait for the program under test go through wait_until, which polls every
 * 5 ms until a condition holds or a deadline passes. Input calls sync after each event so the
 * server has it before the next step.
 */
#include "tests/graphics/x11_driver.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "tests/graphics/png_writer.h"

namespace graphics_test {
namespace {

constexpr milliseconds kPoll(5);
constexpr milliseconds kServerStart(20000);

// Shifts a masked pixel value to 8 bits.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  // A channel the visual does not have reads as 0.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long max = mask >> shift;
  // For a 565 green mask 0x7E0 the shift is 5 and max 63, so full green 63 gives 255; an 8-bit
  // mask such as 0xFF0000 passes the value through unchanged.
  return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / max);
}

std::uint32_t rgb_of(XImage* image, int x, int y) {
  const unsigned long p = XGetPixel(image, x, y);
  return (std::uint32_t{channel(p, image->red_mask)} << 16) |
         (std::uint32_t{channel(p, image->green_mask)} << 8) | channel(p, image->blue_mask);
}

// Windows of the program under test come and go while the driver looks at
// them (a menu closes between a query of the tree and one of its windows):
// a request on a window that is gone fails and gives nothing, instead of
// ending the test.
int ignore_error(Display*, XErrorEvent*) {
  // Returning normally lets Xlib carry on with the failed request's result empty, where the
  // default handler would exit.
  return 0;
}

}  // namespace

bool wait_until(const std::function<bool()>& done, milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // The condition is tried before the deadline is checked, so even a zero timeout tries it once.
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPoll);
  }
}

Xvfb::Xvfb(int depth) {
  int fds[2];
  // Without a pipe no server starts: pid_ stays -1 and display_ empty.
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // no server outlives a crashed test
    ::close(fds[0]);
    const int devnull = open("/dev/null", O_WRONLY);
    // Server chatter goes to /dev/null; only the display number comes back, through the pipe.
    dup2(devnull, 1);
    dup2(devnull, 2);
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = "1280x1024x" + std::to_string(depth);
    // -displayfd makes Xvfb choose a free display number and write it, ended by a newline, to that
    // descriptor.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", "-noreset", "-bs", static_cast<char*>(nullptr));
    // A failed exec exits without writing, so the parent reads end of file and display_ stays
    // empty.
    _exit(127);
  }
  ::close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c;
  // Each byte may take up to 20 s to arrive; the loop ends on timeout, end of file or the newline.
  while (poll(&p, 1, static_cast<int>(kServerStart.count())) > 0 && read(fds[0], &c, 1) == 1 &&
         c != '\n') {
    number += c;
  }
  ::close(fds[0]);
  // A number such as 1 gives the display ":1".
  if (!number.empty()) display_ = ":" + number;
}

Xvfb::~Xvfb() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Reaping the server keeps it from lingering as a zombie.
  waitpid(pid_, nullptr, 0);
}

X11Driver::X11Driver(const std::string& display) {
  dpy_ = XOpenDisplay(display.c_str());
  if (dpy_ == nullptr) std::abort();
  // The handler is set for the whole process, for every display connection.
  XSetErrorHandler(ignore_error);
  int event, error, major, minor;
  // The key, pointer and button calls all need XTest.
  if (!XTestQueryExtension(dpy_, &event, &error, &major, &minor)) std::abort();
}

X11Driver::~X11Driver() {
  XCloseDisplay(dpy_);
}

void X11Driver::sync() {
  XSync(dpy_, False);
}

std::vector<Window> X11Driver::children(Window window) {
  Window root, parent, *list = nullptr;
  unsigned int n = 0;
  std::vector<Window> result;
  if (!XQueryTree(dpy_, window, &root, &parent, &list, &n)) return result;
  for (unsigned int i = 0; i < n; ++i) {
    XWindowAttributes a;
    // Only viewable windows count, so unmapped children or those with an unmapped ancestor are
    // left out.
    if (XGetWindowAttributes(dpy_, list[i], &a) && a.map_state == IsViewable) {
      result.push_back(list[i]);
    }
  }
  if (list) XFree(list);
  return result;
}

std::vector<Window> X11Driver::stacking() {
  return children(root());
}

Window X11Driver::find_window(const std::string& name, milliseconds timeout) {
  Window found = 0;
  wait_until(
      [&] {
        Window r, parent, *list = nullptr;
        unsigned int n = 0;
        // Only direct children of the root are searched; a failed query leaves n at 0, so the pass
        // finds nothing.
        XQueryTree(dpy_, root(), &r, &parent, &list, &n);
        for (unsigned int i = 0; i < n && found == 0; ++i) {
          char* title = nullptr;
          if (XFetchName(dpy_, list[i], &title) && title) {
            if (name == title) found = list[i];
            XFree(title);
          }
        }
        if (list) XFree(list);
        return found != 0;
      },
      timeout);
  return found;
}

bool X11Driver::wait_viewable(Window window, milliseconds timeout) {
  return wait_until(
      [&] {
        XWindowAttributes a;
        return XGetWindowAttributes(dpy_, window, &a) && a.map_state == IsViewable;
      },
      timeout);
}

std::vector<Window> X11Driver::menu_panes(Window window, std::size_t entries,
                                          milliseconds timeout) {
  std::vector<Window> panes;
  wait_until(
      [&] {
        const std::vector<Window> menus = children(window);
        // Exactly one viewable child is taken as the menu, and its viewable children as the panes;
        // any other count tries again.
        panes = menus.size() == 1 ? children(menus.front()) : std::vector<Window>{};
        return panes.size() == entries;
      },
      timeout);
  std::sort(panes.begin(), panes.end(),
            [&](Window a, Window b) { return geometry(a).y < geometry(b).y; });
  return panes;
}

Geometry X11Driver::geometry(Window window) {
  Window root;
  int x = 0, y = 0;
  unsigned int w = 0, h = 0, border, depth;
  // A window that is gone gives an all-default Geometry.
  if (!XGetGeometry(dpy_, window, &root, &x, &y, &w, &h, &border, &depth)) return {};
  return {x, y, static_cast<int>(w), static_cast<int>(h)};
}

void X11Driver::origin(Window window, int& x, int& y) {
  Window child;
  // The window's top left corner in root coordinates.
  XTranslateCoordinates(dpy_, window, root(), 0, 0, &x, &y, &child);
}

Window X11Driver::focus() {
  Window window;
  int revert;
  XGetInputFocus(dpy_, &window, &revert);
  return window;
}

void X11Driver::press(KeySym keysym) {
  XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, keysym), True, CurrentTime);
  sync();
}

void X11Driver::release(KeySym keysym) {
  XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, keysym), False, CurrentTime);
  sync();
}

void X11Driver::key(KeySym keysym, std::initializer_list<KeySym> modifiers) {
  // Modifiers go down in order and come up in reverse: key(a, {Control, Shift}) presses Control,
  // Shift, a, then releases a, Shift, Control.
  for (KeySym m : modifiers) press(m);
  press(keysym);
  release(keysym);
  for (auto m = std::rbegin(modifiers); m != std::rend(modifiers); ++m) release(*m);
}

void X11Driver::move_to(Window window, int x, int y) {
  int ox, oy;
  origin(window, ox, oy);
  // The point is taken relative to the window and moved to absolute screen coordinates.
  XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), ox + x, oy + y, CurrentTime);
  sync();
}

void X11Driver::click(Window window, int x, int y, unsigned int button) {
  move_to(window, x, y);
  XTestFakeButtonEvent(dpy_, button, True, CurrentTime);
  XTestFakeButtonEvent(dpy_, button, False, CurrentTime);
  sync();
}

std::uint32_t X11Driver::pixel(Window window, int x, int y) {
  XImage* image = XGetImage(dpy_, window, x, y, 1, 1, AllPlanes, ZPixmap);
  // rgb_of never exceeds 0xFFFFFF, so this value cannot match any colour a caller waits for.
  if (image == nullptr) return 0xFFFFFFFFu;
  const std::uint32_t rgb = rgb_of(image, 0, 0);
  XDestroyImage(image);
  return rgb;
}

bool X11Driver::area_shows(Window window, int x, int y, int width, int height, std::uint32_t rgb) {
  XImage* image = XGetImage(dpy_, window, x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool found = false;
  for (int row = 0; row < height && !found; ++row) {
    // The scan stops at the first pixel of the wanted colour.
    for (int col = 0; col < width && !found; ++col) found = rgb_of(image, col, row) == rgb;
  }
  XDestroyImage(image);
  return found;
}

bool X11Driver::wait_pixel(Window window, int x, int y, std::uint32_t rgb, milliseconds timeout) {
  return wait_until([&] { return pixel(window, x, y) == rgb; }, timeout);
}

std::vector<std::uint8_t> X11Driver::capture(Window window, int& width, int& height) {
  const Geometry g = geometry(window);
  width = g.width;
  height = g.height;
  return capture_area(window, 0, 0, width, height);
}

std::vector<std::uint8_t> X11Driver::capture_area(Window window, int x, int y, int width,
                                                  int height) {
  std::vector<std::uint8_t> rgb;
  if (width <= 0 || height <= 0) return rgb;
  XImage* image = XGetImage(dpy_, window, x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return rgb;
  // Three bytes a pixel, rows top to bottom, the layout write_png takes.
  rgb.reserve(static_cast<std::size_t>(width * height * 3));
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      const std::uint32_t p = rgb_of(image, col, row);
      rgb.push_back(static_cast<std::uint8_t>(p >> 16));
      rgb.push_back(static_cast<std::uint8_t>(p >> 8));
      rgb.push_back(static_cast<std::uint8_t>(p));
    }
  }
  XDestroyImage(image);
  return rgb;
}

bool X11Driver::save_png(Window window, const std::string& path) {
  int width = 0, height = 0;
  const auto rgb = capture(window, width, height);
  // An empty capture, from a gone or zero-sized window, writes no file.
  return !rgb.empty() && write_png(path, width, height, rgb);
}

void X11Driver::expose_area(int x, int y, int width, int height) {
  XSetWindowAttributes a{};
  // Override-redirect keeps a window manager from placing or decorating the cover.
  a.override_redirect = True;
  a.background_pixel = WhitePixel(dpy_, DefaultScreen(dpy_));
  const Window cover = XCreateWindow(dpy_, root(), x, y, static_cast<unsigned>(width),
                                     static_cast<unsigned>(height), 0, CopyFromParent, InputOutput,
                                     CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
  XMapRaised(dpy_, cover);
  sync();
  // The cover must really be on the screen before it goes, so the windows beneath get exposed and
  // redraw that area.
  wait_viewable(cover, milliseconds(5000));
  XDestroyWindow(dpy_, cover);
  sync();
}

Window X11Driver::create_window(const std::string& name, int x, int y, int width, int height) {
  const Window w = XCreateSimpleWindow(dpy_, root(), x, y, static_cast<unsigned>(width),
                                       static_cast<unsigned>(height), 0, 0, 0);
  XStoreName(dpy_, w, name.c_str());
  XMapWindow(dpy_, w);
  sync();
  wait_viewable(w, milliseconds(5000));
  return w;
}

void X11Driver::set_focus(Window window) {
  // If the window becomes unviewable the focus passes to its parent.
  XSetInputFocus(dpy_, window, RevertToParent, CurrentTime);
  sync();
}

}  // namespace graphics_test
