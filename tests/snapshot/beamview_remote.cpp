// beamview_remote TITLE ACTION [ARGUMENTS]: works the beamview window of
// that title on $DISPLAY as a user would, one action per call, for
// scripts/output_snapshot.sh.
//
//   wait                         the window is there and at its prompt
//   answer TEXT                  TEXT and Return, then the next prompt;
//                                an empty TEXT must end the program
//   click X Y BUTTON             a click at window pixel (X, Y) from the top
//                                left, then the next prompt
//   menu X Y BUTTON ENTRY [PNG]  a click that opens a menu, its picture kept
//                                as PNG, then ENTRY (from 1) picked and the
//                                next prompt
//   control-z                    Control and z
//   shot PNG                     the window's picture as PNG
//
// "The next prompt" also stands for the end of the program.  Every action
// starts at a prompt and waits a while there first: from one second after
// each prompt the window layer repairs exposed parts of the window from its
// backing pixmap, and a user is never quicker, so that what the pictures
// show does not depend on timing.  Exit status 0 once the action is done
// and the window waits at a prompt, 3 once it is done and the program has
// ended, 1 with a message on standard error when a step fails to come.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/graphics/png_writer.h"
#include "tests/graphics/x11_driver.h"
#include "tests/snapshot/prompt_cursor.h"

namespace {

using namespace std::chrono_literals;
using graphics_test::wait_until;

constexpr auto kStep = 30s;  // a new run runs the computation meanwhile
constexpr auto kSettle = 1500ms;
constexpr auto kSteady = 300ms;
constexpr int kEnded = 3;

[[noreturn]] void fail(const std::string& what) {
  std::cerr << "beamview_remote: " << what << "\n";
  std::exit(1);
}

std::string display_name() {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr) fail("DISPLAY is not set");
  return name;
}

int number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) fail("not a number: " + text);
  return value;
}

class Remote {
 public:
  explicit Remote(const std::string& title) : x_(display_name()) {
    window_ = x_.find_window(title, kStep);
    if (window_ == 0 || !x_.wait_viewable(window_, kStep)) fail("no window \"" + title + "\"");
  }

  void wait() { settled_prompt(); }

  void answer(const std::string& text) {
    const int cursor = typed(text);
    x_.key(XK_Return);
    if (text.empty()) {
      wait_for_end();
    } else {
      wait_for_next_prompt(cursor);
    }
  }

  void click(int x, int y, unsigned button) {
    const int cursor = typed("x");  // the click's answer replaces it
    x_.click(window_, x, y, button);
    wait_for_next_prompt(cursor);
  }

  void menu(int x, int y, unsigned button, int entry, const std::string& png) {
    const int cursor = typed("x");
    x_.click(window_, x, y, button);
    const std::vector<Window> panes = open_menu(entry);
    if (panes.empty()) return;  // the program has ended
    if (!png.empty()) keep_picture(png);
    const Window pane = panes[static_cast<std::size_t>(entry - 1)];
    const graphics_test::Geometry g = x_.geometry(pane);
    x_.click(pane, g.width / 2, g.height / 2, 1);
    if (!wait_until([&] { return gone() || x_.children(window_).empty(); }, kStep)) {
      fail("the menu stays open");
    }
    wait_for_next_prompt(cursor);
  }

  void control_z() {
    prompt();
    x_.key(XK_z, {XK_Control_L});
    wait_for_end();
  }

  void shot(const std::string& png) {
    prompt();
    keep_picture(png);
  }

  bool gone() {
    XWindowAttributes a;
    return XGetWindowAttributes(x_.dpy(), window_, &a) == 0 || a.map_state != IsViewable;
  }

 private:
  std::optional<int> cursor() { return snapshot::prompt_cursor(x_, window_); }

  // The cursor of the prompt the window waits at, once it has waited there
  // for the settling time; nothing when the program has ended.
  std::optional<int> settled_prompt() {
    if (!wait_until([&] { return gone() || cursor().has_value(); }, kStep)) fail("no prompt");
    if (gone()) return std::nullopt;
    std::this_thread::sleep_for(kSettle);
    const std::optional<int> at = cursor();
    if (!at && !gone()) fail("the prompt went away");
    return at;
  }

  // The same for an action that needs the prompt.
  int prompt() {
    const std::optional<int> at = settled_prompt();
    if (!at) fail("the program has ended");
    return *at;
  }

  // Types as on a US keyboard, waiting for each character's echo; the
  // cursor after the last.
  int typed(const std::string& text) {
    int at = prompt();
    for (char c : text) {
      const auto keysym = static_cast<KeySym>(static_cast<unsigned char>(c));
      const KeyCode code = XKeysymToKeycode(x_.dpy(), keysym);
      if (XkbKeycodeToKeysym(x_.dpy(), code, 0, 0) == keysym) {
        x_.key(keysym);
      } else {
        x_.key(keysym, {XK_Shift_L});
      }
      const int before = at;
      if (!wait_until(
              [&] {
                const std::optional<int> now = cursor();
                if (now && *now != before) at = *now;
                return at != before;
              },
              kStep)) {
        fail("\"" + text + "\" was not taken");
      }
    }
    return at;
  }

  void wait_for_next_prompt(int old_cursor) {
    const bool next = wait_until(
        [&] {
          if (gone()) return true;
          const std::optional<int> now = cursor();
          return now && *now != old_cursor;
        },
        kStep);
    if (!next) fail("no next prompt");
  }

  void wait_for_end() {
    if (!wait_until([&] { return gone(); }, kStep)) fail("the window stays");
  }

  // The panes of the menu, top to bottom, once it shows at least `entry`;
  // none when the program has ended.
  std::vector<Window> open_menu(int entry) {
    if (entry < 1) fail("no menu entry " + std::to_string(entry));
    std::vector<Window> panes;
    wait_until(
        [&] {
          const std::vector<Window> menus = x_.children(window_);
          panes = menus.size() == 1 ? x_.children(menus.front()) : std::vector<Window>{};
          return gone() || panes.size() >= static_cast<std::size_t>(entry);
        },
        kStep);
    if (gone()) return {};
    if (panes.size() < static_cast<std::size_t>(entry)) fail("no menu entry");
    std::sort(panes.begin(), panes.end(),
              [&](Window a, Window b) { return x_.geometry(a).y < x_.geometry(b).y; });
    return panes;
  }

  // The window's picture once two looks a moment apart agree.
  void keep_picture(const std::string& png) {
    int width = 0, height = 0;
    std::vector<std::uint8_t> last = x_.capture(window_, width, height);
    const bool steady = wait_until(
        [&] {
          std::this_thread::sleep_for(kSteady);
          std::vector<std::uint8_t> now = x_.capture(window_, width, height);
          const bool same = now == last;
          last.swap(now);
          return same;
        },
        kStep);
    if (!steady || !graphics_test::write_png(png, width, height, last)) fail("no picture " + png);
  }

  graphics_test::X11Driver x_;
  Window window_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2) fail("usage: beamview_remote TITLE ACTION [ARGUMENTS]");
  const std::string& action = args[1];
  const std::size_t count = args.size() - 2;
  Remote remote(args[0]);
  if (action == "wait" && count == 0) {
    remote.wait();
  } else if (action == "answer" && count == 1) {
    remote.answer(args[2]);
  } else if (action == "click" && count == 3) {
    remote.click(number(args[2]), number(args[3]), static_cast<unsigned>(number(args[4])));
  } else if (action == "menu" && (count == 4 || count == 5)) {
    remote.menu(number(args[2]), number(args[3]), static_cast<unsigned>(number(args[4])),
                number(args[5]), count == 5 ? args[6] : "");
  } else if (action == "control-z" && count == 0) {
    remote.control_z();
  } else if (action == "shot" && count == 1) {
    remote.shot(args[2]);
  } else {
    fail("unknown action or arguments: " + action);
  }
  return remote.gone() ? kEnded : 0;
}
