// The window layer: one graphics window on an X11 display, drawn in window
// pixels with the origin at the lower left, with a backing pixmap that
// repairs exposed areas, a prompt line, pop-up menus and the hand-over of
// the keyboard between the terminal and the window.
//
// Texts handed to the layer end at their first zero byte, or at their length
// when they hold none.  The layer's diagnostics go to standard output.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace graphics::xwi {

// Set-up and closing.  inixwi runs once per process; it ends the process
// with status -1 when no display can be opened.
void inixwi(std::string_view title, float x, float y, float w, float h);
void closer();

// Drawing.
void erase();
void eraser(float x1, float y1, float x2, float y2);
void gramov(float x, float y);
void gradrw(float x, float y);
void flush_xwi();
void set_col(int icol);
void set_col_l(int icol);
void lined(int iw);
void linex(int istyle);
void text_out(std::string_view text, float x, float y, int ifont);
void marker(float x, float y, float w, float h, int on);
void grasave();
// While deferred, a drawn polyline is not sent to the server at once but
// waits in the connection's buffer, so that a whole figure goes out in a
// few writes; ending the deferral sends what waits.  Nothing drawn changes.
void defer_flushes(bool on);

// Input.  The answer goes into the first characters of `answer`, cut at its
// length, with nothing added after it: callers blank it first.
void getinp(float x, float y, std::string_view prompt, std::span<char> answer);
void GetMpos(float& x, float& y, int& ibutton);
int getinter();

// Menus of 1 to 100 labels of equal length; a menu outside these bounds (or
// a menu3 title of more than 47 characters) is refused and returns 0.
// `len` is not consulted: the labels carry their length.
int menu(float x, float y, int len, int n, std::span<const std::string_view> labels);
int menu2(float x, float y, int len, int n, std::span<const std::string_view> labels,
          std::span<std::int32_t> sel);
int menu3(float x, float y, int len, int n, std::span<const std::string_view> labels,
          std::string_view title, int current);

// Keyboard hand-over and queries.
void vt220_pop();
void vt220_push();
void getwindim(int& iw, int& ih);
void getscreenres(int& iw, int& ih);
void mysleep(int ms);
void GetMovement(const XEvent& event);
void GetConfigure(const XConfigureEvent& event);

}  // namespace graphics::xwi
