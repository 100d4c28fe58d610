/*
 * Drives a beamview child process through its window on the test display. start launches the
 * program with the display's name in its environment, finds and measures the window, and works out
 * one pixel of the prompt's red cursor from the prompt font's text extents and the window scale.
 * Every later call types keys or clicks and then waits for that pixel to change or come back, so
 * start must come first. shown_element tells which element a frame slot shows by taking a capture
 * of the window and measuring how far left the green ellipse reaches.
 */
#include "viewer_session.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cmath>
#include <cstring>

#include "tests/graphics/window_colours.h"

namespace beamview_test {
namespace {

using graphics_test::kRed;
using graphics_test::kSpringGreen;
// start measures this text in this font to place the cursor pixel just past the prompt.
constexpr const char* kPrompt = "Input or HELP<CR> ";
constexpr const char* kPromptFont = "*-HELVETICA-MEDIUM-R-NORMAL--*-240-*";

// Shifted characters of the US keyboard and the keys that give them.
constexpr const char* kShifted = "*%_!";
constexpr const char* kUnshifted = "85-1";

}  // namespace

bool ViewerSession::start(const std::string& mode, const std::string& title, float scale_x,
                          float scale_y) {
  // The child's DISPLAY names the driver's own display, so its window appears where x_ can search
  // for it.
  process_ = std::make_unique<suite_test::ChildProcess>(
      std::vector<std::string>{SUITE_BIN_DIR "/beamview", mode},
      suite_test::ChildOptions{.env = {"DISPLAY=" + std::string(DisplayString(x_.dpy()))}});
  window_ = x_.find_window(title, kTimeout);
  if (window_ == 0 || !x_.wait_viewable(window_, kTimeout)) return false;
  height_ = x_.geometry(window_).height;
  scale_x_ = scale_x;
  scale_y_ = scale_y;
  XFontStruct* font = XLoadQueryFont(x_.dpy(), kPromptFont);
  if (font == nullptr) return false;
  int direction, ascent, descent;
  XCharStruct overall;
  XTextExtents(font, kPrompt, static_cast<int>(std::strlen(kPrompt)), &direction, &ascent, &descent,
               &overall);
  XFreeFont(x_.dpy(), font);
  const int xinp = static_cast<int>(20.0f * scale_x);
  // Plot y 765 becomes a pixel row counted from the top by subtracting it from the window height,
  // then the text height moves it down to the baseline.
  const int yinp = height_ - static_cast<int>(765.0f * scale_y) + overall.ascent + overall.descent;
  cursor_x_ = xinp + overall.width + 1;
  cursor_y_ = yinp - 5;
  return wait_prompt();
}

bool ViewerSession::prompt_shown() {
  // Both conditions are needed: a red pixel alone could belong to a window that cannot take keys
  // yet.
  return x_.focus() == window_ && x_.pixel(window_, cursor_x_, cursor_y_) == kRed;
}

bool ViewerSession::wait_prompt() {
  return graphics_test::wait_until([&] { return prompt_shown(); }, kTimeout);
}

void ViewerSession::type(const std::string& text) {
  for (char c : text) {
    // Shifted punctuation is tested before capitals; '_' and '%' would otherwise fall through as
    // their own keysyms.
    if (const char* shifted = std::strchr(kShifted, c); shifted != nullptr) {
      x_.key(static_cast<KeySym>(kUnshifted[shifted - kShifted]), {XK_Shift_L});
    } else if (c >= 'A' && c <= 'Z') {
      x_.key(static_cast<KeySym>(c - 'A' + 'a'), {XK_Shift_L});
    } else {
      // Digits, lowercase letters and space are sent with their ASCII code as the keysym.
      x_.key(static_cast<KeySym>(c));
    }
  }
}

bool ViewerSession::typed(const std::string& text) {
  type(text);
  return graphics_test::wait_until([&] { return !prompt_shown(); }, kTimeout);
}

void ViewerSession::answer(const std::string& text) {
  // A blank stands in for an empty answer so that the cursor still moves and the wait can succeed;
  // Return follows only if the text was taken.
  if (typed(text.empty() ? " " : text)) x_.key(XK_Return);
}

void ViewerSession::click(int x, int y, unsigned button) {
  if (typed("x")) x_.click(window_, x, y, button);
}

bool ViewerSession::pick(int entry) {
  // Button 1 at window pixel (400, 300) opens the menu.
  click(400, 300, 1);
  std::vector<Window> panes;
  const bool shown = graphics_test::wait_until(
      [&] {
        const auto menus = x_.children(window_);
        if (menus.empty()) return false;
        panes = x_.children(menus.front());
        // The menu counts as shown once the window's first child has exactly 11 panes; entry 1 to
        // 11 picks one, and no range check is made.
        return panes.size() == 11;
      },
      kTimeout);
  if (!shown) return false;
  const auto g = x_.geometry(panes[static_cast<std::size_t>(entry - 1)]);
  x_.click(panes[static_cast<std::size_t>(entry - 1)], g.width / 2, g.height / 2, 1);
  return true;
}

int ViewerSession::shown_element(const SlotCentres& slots, int slot, int frames) {
  // One frame per page uses slot 3's centre at full scale; four frames use the slot's own centre
  // at half scale.
  const auto i = static_cast<std::size_t>((frames == 1 ? 3 : slot) - 1);
  const float scale = frames == 1 ? 1.0f : 0.5f;
  const int cx = static_cast<int>(slots.x[i] * scale * scale_x_);
  const int row = height_ - static_cast<int>(slots.y[i] * scale * scale_y_) - 8;
  int width = 0, height = 0;
  const std::vector<std::uint8_t> picture = x_.capture(window_, width, height);
  auto green = [&](int x) {
    const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)) *
                           3;
    return ((std::uint32_t{picture[at]} << 16) | (std::uint32_t{picture[at + 1]} << 8) |
            picture[at + 2]) == kSpringGreen;
  };
  int reach = 0;
  const int farthest = static_cast<int>(200.0f * scale * scale_x_);
  // Scans leftward from 5 pixels out and keeps the largest green distance, stopping at the
  // window's left edge.
  for (int d = 5; d <= farthest && cx - d >= 0; ++d) {
    if (green(cx - d)) reach = d;
  }
  // The fixture gives element i a semi-axis of 20 i plot units. With four frames and scale_x 1,
  // element 3 reaches 60 × 0.5 = 30 pixels, and 30 / 10 rounds to 3.
  return static_cast<int>(std::lround(reach / (20.0 * scale * scale_x_)));
}

bool ViewerSession::shows_no_ellipse(const SlotCentres& slots) {
  for (int slot = 1; slot <= 4; ++slot) {
    if (shown_element(slots, slot, 4) != 0) return false;
  }
  // The single-frame layout is checked too, since it uses slot 3's centre at full scale.
  return shown_element(slots, 1, 1) == 0;
}

std::string ViewerSession::read_output() {
  return process_->read_all(kTimeout);
}

int ViewerSession::wait_exit() {
  // Gives -1 when the child has not exited within kTimeout.
  return process_->wait_exit(kTimeout).value_or(-1);
}

}  // namespace beamview_test
