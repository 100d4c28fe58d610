// beamview in an ellipse mode on a private Xvfb: its window, its prompt,
// answers typed and clicked, and which element each frame slot shows.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/graphics/x11_driver.h"
#include "tests/support/child_process.h"

namespace beamview_test {

using namespace std::chrono_literals;

inline constexpr auto kTimeout = 10s;

// Frame centres of a viewer in plot units, slots 1 to 4.
struct SlotCentres {
  std::array<float, 4> x;
  std::array<float, 4> y;
};
inline constexpr SlotCentres kWideSlots = {{250, 1270, 250, 1270}, {1100, 1100, 325, 325}};
inline constexpr SlotCentres kNarrowSlots = {{250, 760, 250, 760}, {1100, 1100, 325, 325}};

class ViewerSession {
 public:
  explicit ViewerSession(graphics_test::X11Driver& x) : x_(x) {}

  // Starts beamview with `mode` in the current directory, finds the window
  // of that title and waits for the first prompt.  `scale` is the window
  // scale the viewer gets (pixels per plot unit along x and y).
  bool start(const std::string& mode, const std::string& title, float scale_x, float scale_y);

  Window window() const { return window_; }
  suite_test::ChildProcess& process() { return *process_; }

  // True once the prompt waits with its cursor and the window has the keyboard.
  bool prompt_shown();
  bool wait_prompt();
  // Types the answer (an empty one as a blank) and Return.
  void answer(const std::string& text);
  // A click of `button` at window pixel (x, y) from the top left; something
  // is typed first, so that the next prompt can be told from this one.
  void click(int x, int y, unsigned button);
  // Button 1, then entry `entry` (from 1) of the menu it brings up.
  bool pick(int entry);

  // The element the frame in `slot` shows (0 when it is empty), told by the
  // reach of its left ellipse; `frames` is the number per page.
  int shown_element(const SlotCentres& slots, int slot, int frames);
  // True when the window shows no ellipse in any slot.
  bool shows_no_ellipse(const SlotCentres& slots);

  std::string read_output();  // all standard output, after the end
  int wait_exit();

 private:
  void type(const std::string& text);
  // Types and waits until the program has taken it: the cursor has moved.
  bool typed(const std::string& text);

  graphics_test::X11Driver& x_;
  std::unique_ptr<suite_test::ChildProcess> process_;
  Window window_ = 0;
  int height_ = 0;
  float scale_x_ = 1.0f;
  float scale_y_ = 1.0f;
  int cursor_x_ = 0;  // a pixel of the prompt's cursor
  int cursor_y_ = 0;
};

}  // namespace beamview_test
