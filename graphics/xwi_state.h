// The module state of the window layer, shared by its parts (one instance
// per process).
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <csignal>
#include <string>
#include <string_view>

namespace graphics::xwi::detail {

constexpr int kColours = 9;
constexpr int kTextFonts = 4;
constexpr int kPolylinePoints = 500;
constexpr int kPolylineBatch = 499;
constexpr int kInputSize = 100;  // the prompt line holds at most 99 characters
constexpr int kMaxPanes = 100;
constexpr int kBackground = 8;
constexpr int kPromptFont = 3;

struct State {
  Display* dpy = nullptr;
  int screen = 0;
  Window window0 = 0;
  Window window1 = 0;
  Pixmap pixmap = 0;
  int focus = 0;
  GC gc = nullptr, gc_c_on = nullptr, gc_c_off = nullptr, ngc = nullptr, rgc = nullptr;
  XGCValues xgcv{};
  Font fontm = 0;
  std::array<Font, kTextFonts> font{};
  Cursor fontcursor = 0;
  std::array<unsigned long, kColours> colind{};
  unsigned long menu_col_b = 0, menu_col_f = 0;
  int window1X = 0, window1Y = 0, window1W = 0, window1H = 0;
  int xr = 0, yr = 0, wr = 0, hr = 0;
  std::array<XPoint, kPolylinePoints> xy{};
  int xycount = 0;
  int nrsave = -1;
  bool flushes_deferred = false;

  // Prompt line.
  std::array<char, kInputSize> input{};
  int input_len = 0;
  int xinp = 0, yinp = 0;
  int controlpressed = 0;
  int evnr = 0;
  int count = 0;

  // The open menu.
  std::array<Window, kMaxPanes> panes{};
  std::array<std::string, kMaxPanes> labels;
};

extern State g;

// The repair flag: 1 when the backing pixmap may be copied back into the
// window.  Written by the alarm handler too.
extern volatile std::sig_atomic_t image;

// A real window coordinate cut toward zero (NaN and huge values limited).
int cut(float v);
// The text up to its first zero byte.
std::string_view upto_zero(std::string_view text);
// One diagnostic line on standard output.
void diag(std::string_view line);

// Copies the part of the window that lies on the screen between the window
// and the backing pixmap, in either direction.
void copy_on_screen_part(Drawable from, Drawable to);
// The exposure repair of the prompt line.
void doExposeA();
// Copies the whole backing pixmap into the window.
void restore_whole();
void set_foreground(unsigned long pixel);
void set_font(Font font);
// Gives the keyboard focus to the graphics window unless this layer did.
void take_focus();
// Queries the root window's geometry into the screen extents.
void query_screen();
// The millisecond pause.
void wait(int ms);

}  // namespace graphics::xwi::detail
