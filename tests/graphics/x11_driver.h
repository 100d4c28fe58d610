// The X11 test driver: a private Xvfb server and a client connection that
// finds windows by name, waits for them, sends keys and clicks through the
// XTEST extension and reads pixels back.
//
//   graphics_test::Xvfb server;                       // on a free display number
//   graphics_test::X11Driver x(server.display());
//   Window w = x.find_window("title", 5s);
//   x.key(XK_a); x.key(XK_z, {XK_Control_L}); x.click(w, 123, 540, 1);
//   EXPECT_EQ(x.pixel(w, 10, 20), 0xFF0000u);
#pragma once

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace graphics_test {

using std::chrono::milliseconds;

// Polls `done` every few milliseconds until it holds or the timeout ends.
bool wait_until(const std::function<bool()>& done, milliseconds timeout);

class Xvfb {
 public:
  // A 1280 by 1024 screen of that depth (24: true colour, 8: a colour map
  // of 256 cells) without backing store; the server picks a free display
  // number itself.
  explicit Xvfb(int depth = 24);
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  bool running() const { return !display_.empty(); }
  const std::string& display() const { return display_; }  // ":N"

 private:
  pid_t pid_ = -1;
  std::string display_;
};

struct Geometry {
  int x = 0, y = 0;  // relative to the parent, outer corner
  int width = 0, height = 0;
};

class X11Driver {
 public:
  explicit X11Driver(const std::string& display);
  ~X11Driver();
  X11Driver(const X11Driver&) = delete;
  X11Driver& operator=(const X11Driver&) = delete;

  Display* dpy() const { return dpy_; }
  Window root() const { return DefaultRootWindow(dpy_); }

  // The top-level window with that name, or 0 after the timeout.
  Window find_window(const std::string& name, milliseconds timeout);
  bool wait_viewable(Window window, milliseconds timeout);
  // The viewable children of the window, bottom to top.
  std::vector<Window> children(Window window);
  // The panes of the one pop-up menu open in the window, top to bottom,
  // once it shows `entries` of them; fewer after the timeout.
  std::vector<Window> menu_panes(Window window, std::size_t entries, milliseconds timeout);
  Geometry geometry(Window window);
  // The window's upper-left corner in root coordinates.
  void origin(Window window, int& x, int& y);
  Window focus();
  // Top-level windows, bottom to top.
  std::vector<Window> stacking();

  // Keys by keysym: modifiers are pressed first and released last.
  void key(KeySym keysym, std::initializer_list<KeySym> modifiers = {});
  void press(KeySym keysym);
  void release(KeySym keysym);
  void move_to(Window window, int x, int y);
  void click(Window window, int x, int y, unsigned int button);

  // 0xRRGGBB of one pixel of the window.
  std::uint32_t pixel(Window window, int x, int y);
  // True when a pixel of the area has that colour.
  bool area_shows(Window window, int x, int y, int width, int height, std::uint32_t rgb);
  // Waits until the pixel has that colour.
  bool wait_pixel(Window window, int x, int y, std::uint32_t rgb, milliseconds timeout);
  // The window's pixels as RGB bytes, rows top to bottom.
  std::vector<std::uint8_t> capture(Window window, int& width, int& height);
  // The same for an area of the window; empty when it does not lie inside.
  std::vector<std::uint8_t> capture_area(Window window, int x, int y, int width, int height);
  bool save_png(Window window, const std::string& path);

  // Maps a window over the area (root coordinates) and removes it again,
  // so the windows below receive exposure events.
  void expose_area(int x, int y, int width, int height);
  // A plain top-level window standing in for a terminal.
  Window create_window(const std::string& name, int x, int y, int width, int height);
  void set_focus(Window window);
  void sync();

 private:
  Display* dpy_ = nullptr;
};

}  // namespace graphics_test
