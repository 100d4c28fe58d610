// The window layer on a private Xvfb, through the probe program: set-up,
// colours, lines, texts, clearing, the prompt line, exposure repair, menus
// and the keyboard hand-over.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "tests/graphics/probe_window.h"
#include "tests/graphics/window_colours.h"
#include "tests/graphics/x11_driver.h"
#include "tests/support/child_process.h"

namespace {

using namespace std::chrono_literals;
using graphics_test::X11Driver;
using graphics_test::Xvfb;
using suite_test::ChildProcess;

constexpr int kWidth = 800;
constexpr int kHeight = 640;
constexpr auto kTimeout = 10s;
const std::string kProbe = SUITE_TEST_BIN_DIR "/xwi_probe";
const std::string kTitle = "xwi probe";

using graphics_test::kBackground;
using graphics_test::kCyan;
using graphics_test::kRed;
constexpr const auto& kRgb = graphics_test::kWindowRgb;

class Xwi : public graphics_test::ProbeWindowTest {
 protected:
  // Starts the probe and opens its window at (30, 40), 800 by 640.
  void start() { open_probe_window({kProbe}, "open 30 40 800 640 " + kTitle, kTitle); }

  std::string next_line() { return probe_->read_line(kTimeout).value_or("<no line>"); }

  // A pixel by window coordinates: y from the bottom edge.
  std::uint32_t at(int x, int y) { return x_->pixel(window_, x, kHeight - y); }

  // Starts a prompt with an answer variable of `length` characters and
  // waits until the window has the keyboard.
  void prompt(int length, const std::string& text = "Command? ", int x = 10, int y = 600) {
    probe_->send("prompt " + std::to_string(length) + " " + std::to_string(x) + " " +
                 std::to_string(y) + "|" + text);
    ASSERT_EQ(next_line(), "prompting");
    ASSERT_TRUE(graphics_test::wait_until([&] { return x_->focus() == window_; }, kTimeout));
  }

  std::string answer() {
    const std::string line = next_line();
    EXPECT_TRUE(probe_->wait_for_line("ok", kTimeout));
    return line;
  }

  static std::string answer_of(const std::string& text, int length) {
    return "answer [" + text + std::string(static_cast<std::size_t>(length) - text.size(), ' ') +
           "####]";
  }

  void type(const std::string& text) {
    for (char c : text) {
      if (c >= 'A' && c <= 'Z') {
        x_->key(static_cast<KeySym>(c - 'A' + 'a'), {XK_Shift_L});
      } else {
        x_->key(static_cast<KeySym>(c));
      }
    }
  }
};

TEST_F(Xwi, WindowGeometryTitleAndScreen) {
  start();
  const auto g = x_->geometry(window_);
  EXPECT_EQ(g.width, kWidth);
  EXPECT_EQ(g.height, kHeight);
  int x, y;
  x_->origin(window_, x, y);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);
  EXPECT_EQ(at(400, 300), kBackground);
  probe_->send("windim");
  EXPECT_EQ(next_line(), "windim 800 640");
  EXPECT_EQ(next_line(), "ok");
  probe_->send("screenres");
  EXPECT_EQ(next_line(), "screenres 1280 1024");
  EXPECT_EQ(next_line(), "ok");
  XResizeWindow(x_->dpy(), window_, 900, 700);  // as a user would
  x_->sync();
  probe_->send("windim");
  EXPECT_EQ(next_line(), "windim 900 700");
}

TEST_F(Xwi, NineColoursAndRangeMessages) {
  start();
  command("lined 9");
  for (int i = 0; i < 9; ++i) {
    const std::string y = std::to_string(50 + 20 * i);
    command("col " + std::to_string(i));
    command("mov 10 " + y);
    command("drw 200 " + y);
  }
  command("col 2");
  command("mov 300 50");
  command("drw 400 50");
  probe_->send("col 9");  // draws the pending line in red and stays red
  EXPECT_EQ(next_line(), "Color index 9 out of range");
  EXPECT_EQ(next_line(), "ok");
  command("mov 300 70");
  command("drw 400 70");
  probe_->send("lined -1");
  EXPECT_EQ(next_line(), "Line thickness -1 out of range");
  EXPECT_EQ(next_line(), "ok");
  command("mov 0 0");
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(at(100, 50 + 20 * i), kRgb[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(at(350, 50), kRed);
  EXPECT_EQ(at(350, 70), kRed);
  EXPECT_EQ(at(350, 74), kRed);  // still 9 pixels wide
}

// Points i = 0 .. 1000 in rows of 100 (x = 20 + 7 (i mod 100), y = 50 +
// 50 (i div 100)), the first by gradrw itself: batches of 499 points
// continue from the last point drawn; the last 5 wait for the next gramov.
TEST_F(Xwi, PolylineBatchesOf499WithoutGaps) {
  start();
  command("lines");
  auto midpoint_lit = [&](int i) {
    const int x = 20 + 7 * (i % 100) + 3;
    return at(x, 50 + 50 * (i / 100)) == kRgb[1];
  };
  for (int i = 0; i < 996; ++i) {
    if (i % 100 != 99) {
      EXPECT_TRUE(midpoint_lit(i)) << "segment " << i;
    }
  }
  EXPECT_FALSE(midpoint_lit(996)) << "drawn before the next gramov";
  EXPECT_EQ(at(8, 20), kBackground) << "a line from an earlier point";
  command("mov 0 0");
  EXPECT_TRUE(midpoint_lit(996));
  EXPECT_TRUE(midpoint_lit(998));
}

TEST_F(Xwi, CoordinatesAreCutTowardZero) {
  start();
  command("mov 12.99 200");
  command("drw 12.99 300");
  command("mov 20 100.9");
  command("drw 60 100.9");
  command("mov 0 0");
  EXPECT_EQ(x_->pixel(window_, 12, 390), kRgb[1]);
  EXPECT_EQ(x_->pixel(window_, 13, 390), kBackground);
  EXPECT_EQ(x_->pixel(window_, 40, 540), kRgb[1]);
  EXPECT_EQ(x_->pixel(window_, 40, 539), kBackground);
}

// linex 1: 2 pixels on, 2 off from the start of the line; any other value
// draws solid lines again.  linex leaves the pending line pending, so that
// line takes the style in force when it is drawn.
TEST_F(Xwi, DashedAndSolidLines) {
  start();
  command("mov 100 200");
  command("drw 300 200");
  command("linex 1");
  command("mov 0 0");
  command("linex 0");
  command("mov 100 100");
  command("drw 300 100");
  command("mov 0 0");
  for (int x = 100; x < 140; ++x) {
    EXPECT_EQ(at(x, 200), (x - 100) % 4 < 2 ? kRgb[1] : kBackground) << x;
    EXPECT_EQ(at(x, 100), kRgb[1]) << x;
  }
}

TEST_F(Xwi, PendingLineIsDrawnOverLaterText) {
  start();
  command("col 2");
  command("mov 100 400");
  command("drw 300 400");
  command("text 3 150 390 MMMM");
  EXPECT_NE(at(151, 400), kRed);
  command("mov 0 0");
  EXPECT_EQ(at(151, 400), kRed);
}

TEST_F(Xwi, ClearingMarkerAndEraserWithZeroWidth) {
  start();
  command("lined 20");
  command("col 2");
  command("mov 0 30");
  command("drw 799 30");
  command("mov 0 0");
  ASSERT_EQ(at(400, 30), kRed);
  command("eraser 10. 10. 10. 50.");  // width 0: up to the right edge
  EXPECT_EQ(at(5, 30), kRed);
  EXPECT_EQ(at(10, 30), kBackground);
  EXPECT_EQ(at(799, 30), kBackground);
  command("marker 500 100 40 20 1");
  EXPECT_EQ(at(520, 110), kRgb[1]);
  command("marker 500 100 40 20 0");  // and draws in colour 8 from now on
  EXPECT_EQ(at(520, 110), kBackground);
  command("mov 0 30");
  command("drw 9 30");
  command("mov 0 0");
  EXPECT_EQ(at(5, 30), kBackground);
  command("col 2");
  command("mov 0 300");
  command("drw 799 300");
  command("mov 0 0");
  command("erase");
  EXPECT_EQ(at(400, 300), kBackground);
}

// Each font draws taller than the one before; a prompt draws in font 3 and
// gives the text font back, so the same font draws alike after it.
TEST_F(Xwi, TextInEachFontGrowsWithTheFont) {
  start();
  for (int font = 0; font < 4; ++font) {
    command("text " + std::to_string(font) + " " + std::to_string(20 + 180 * font) + " 300 Hg");
  }
  command("text 0 740 300 Hg");
  prompt(20);
  x_->key(XK_Return);
  EXPECT_EQ(answer(), answer_of("", 20));
  command("text 0 740 200 Hg");
  int width, height;
  const auto rgb = x_->capture(window_, width, height);
  // The height of the white ink of a text drawn at (left, y).
  auto ink_height = [&](int left, int y) {
    int top = kHeight, bottom = -1;
    for (int row = kHeight - y - 60; row < kHeight - y + 20; ++row) {
      for (int col = left; col < left + 60; ++col) {
        const auto i = static_cast<std::size_t>((row * width + col) * 3);
        if (rgb[i] == 0xFF && rgb[i + 1] == 0xFF && rgb[i + 2] == 0xFF) {
          top = std::min(top, row);
          bottom = std::max(bottom, row);
        }
      }
    }
    return bottom < 0 ? 0 : bottom - top + 1;
  };
  int last_height = 0;
  for (int font = 0; font < 4; ++font) {
    const int h = ink_height(20 + 180 * font, 300);
    ASSERT_GT(h, 0) << "font " << font << " drew nothing";
    EXPECT_GT(h, last_height) << "font " << font;
    last_height = h;
  }
  EXPECT_EQ(ink_height(740, 200), ink_height(740, 300)) << "not the font given back";
}

TEST_F(Xwi, WindowPenDrawsInWindowPixels) {
  start();
  command("pen 2 2");
  EXPECT_EQ(at(100, 20), kRed);
  EXPECT_EQ(at(210, 20), kBackground);
}

struct TypedCase {
  const char* name;
  std::function<void(X11Driver&)> keys;
  std::string expected;
};

TEST_F(Xwi, TypedAnswers) {
  start();
  const std::vector<TypedCase> cases = {
      {"nothing", [](X11Driver&) {}, ""},
      {"backspace",
       [](X11Driver& x) {
         x.key(XK_a);
         x.key(XK_b);
         x.key(XK_BackSpace);
         x.key(XK_c);
       },
       "ac"},
      {"shifted letter",
       [](X11Driver& x) {
         x.key(XK_q, {XK_Shift_L});
         x.key(XK_1);
       },
       "Q1"},
      {"control x then z",
       [](X11Driver& x) {
         x.key(XK_Control_L);
         x.key(XK_x);
         x.key(XK_z);
       },
       "z"},
      {"control, shift, z",
       [](X11Driver& x) {
         x.key(XK_Control_L);
         x.key(XK_Shift_L);
         x.key(XK_z);
       },
       "z"},
      {"right control is no control",
       [](X11Driver& x) {
         x.key(XK_Control_R);
         x.key(XK_z);
       },
       "z"},
      {"keypad ignored",
       [](X11Driver& x) {
         x.key(XK_KP_1);
         x.key(XK_KP_Add);
         x.key(XK_F1);
       },
       ""},
      {"backspace with nothing typed",
       [](X11Driver& x) {
         x.key(XK_BackSpace);
         x.key(XK_y);
       },
       "y"},
  };
  for (const auto& c : cases) {
    prompt(20);
    c.keys(*x_);
    x_->key(XK_Return);
    EXPECT_EQ(answer(), answer_of(c.expected, 20)) << c.name;
  }
}

TEST_F(Xwi, ControlZAnswers) {
  start();
  prompt(20);
  type("ab");
  x_->key(XK_Control_L);
  x_->key(XK_z);
  EXPECT_EQ(answer(), answer_of("CONTROL_Z", 20)) << "typed text dropped";

  prompt(20);  // the left Control key held down while z is pressed
  x_->key(XK_z, {XK_Control_L});
  EXPECT_EQ(answer(), answer_of("CONTROL_Z", 20));

  prompt(20);  // shift held before the left Control key
  x_->press(XK_Shift_L);
  x_->key(XK_Control_L);
  x_->key(XK_z);
  x_->release(XK_Shift_L);
  EXPECT_EQ(answer(), answer_of("CONTROL_Z", 20));

  prompt(20);  // Return right after Control ends the prompt and keeps the state
  type("ok");
  x_->key(XK_Control_L);
  x_->key(XK_Return);
  EXPECT_EQ(answer(), answer_of("ok", 20));
  prompt(20);
  x_->key(XK_z);
  EXPECT_EQ(answer(), answer_of("CONTROL_Z", 20));
}

TEST_F(Xwi, MouseAnswers) {
  start();
  prompt(20);
  type("abc");
  x_->click(window_, 123, 100, 1);
  EXPECT_EQ(answer(), "answer [MOUSE1  123.0  540.0####]");
  prompt(20);
  x_->click(window_, 7, 639, 3);
  EXPECT_EQ(answer(), "answer [MOUSE3    7.0    1.0####]");
  prompt(20);
  type("abc");
  x_->click(window_, 50, 50, 4);  // the wheel
  EXPECT_EQ(answer(), answer_of("", 20));
}

// Safe forms: the prompt line holds at most 99 characters and the answer
// stops at the end of the caller's variable.
TEST_F(Xwi, AnswersStayInsideTheirBounds) {
  start();
  prompt(5);
  type("abcdefgh");
  x_->key(XK_Return);
  EXPECT_EQ(answer(), "answer [abcde####]");

  prompt(20, std::string(95, 'p'));
  type("abcdefgh");
  x_->key(XK_Return);
  EXPECT_EQ(answer(), answer_of("abcd", 20));

  prompt(20, std::string(95, 'p'));
  x_->click(window_, 123, 100, 1);
  EXPECT_EQ(answer(), answer_of("MOUS", 20));

  prompt(20, std::string(120, 'p'));
  type("abc");
  x_->key(XK_Return);
  EXPECT_EQ(answer(), answer_of("", 20));
}

// The picture saved with the prompt comes back into an exposed area only
// once the prompt's first second is over.
TEST_F(Xwi, ExposureRepairStartsAfterTheFirstSecond) {
  start();
  command("lined 40");
  command("col 2");
  command("mov 100 300");
  command("drw 300 300");
  command("mov 0 0");
  command("col 1");
  ASSERT_EQ(at(200, 300), kRed);
  const auto sent = std::chrono::steady_clock::now();
  prompt(20, "Name? ", 10, 500);
  const int cursor_y = kHeight - 500 + 10;
  int cursor_x = -1;
  for (int col = 10; col < 400 && cursor_x < 0; ++col) {
    if (x_->pixel(window_, col, cursor_y) == kRed) cursor_x = col;
  }
  ASSERT_GE(cursor_x, 0) << "no cursor";
  int wx, wy;
  x_->origin(window_, wx, wy);
  x_->expose_area(wx + 150, wy + kHeight - 320, 100, 40);
  x_->key(XK_x);  // shows when the exposure before it has been handled
  ASSERT_TRUE(graphics_test::wait_until(
      [&] { return x_->pixel(window_, cursor_x + 1, cursor_y) != kRed; }, kTimeout));
  if (std::chrono::steady_clock::now() - sent < 900ms) {
    EXPECT_EQ(at(200, 300), kBackground) << "repaired within the first second";
  } else {
    std::cerr << "slow machine: the first second was over before the check\n";
  }
  // After the first second each exposure restores the saved picture: without
  // the cursor and the typed character.
  const bool repaired = graphics_test::wait_until(
      [&] {
        x_->expose_area(wx + 150, wy + kHeight - 320, 100, 40);
        return x_->wait_pixel(window_, 200, kHeight - 300, kRed, 200ms);
      },
      kTimeout);
  EXPECT_TRUE(repaired);
  EXPECT_EQ(x_->pixel(window_, cursor_x + 1, cursor_y), kBackground);
  x_->key(XK_Return);
  EXPECT_EQ(answer(), answer_of("x", 20));
}

// The menu window is the one viewable child of the graphics window.
class Menus : public Xwi {
 protected:
  // The menu window once it shows that many panes.
  Window menu_window(std::size_t panes) {
    Window found = 0;
    graphics_test::wait_until(
        [&] {
          const auto c = x_->children(window_);
          found = c.empty() ? 0 : c.back();
          return found != 0 && x_->children(found).size() == panes;
        },
        kTimeout);
    return found;
  }
  std::vector<Window> panes(Window menu) { return x_->children(menu); }
  // The first column of cyan ink on the red title pane, once it is painted.
  int ink_start(Window window) {
    int first = -1;
    graphics_test::wait_until(
        [&] {
          int width, height;
          const auto rgb = x_->capture(window, width, height);
          const auto corner = static_cast<std::size_t>((width - 1) * 3);
          if (rgb.empty() || rgb[corner] != 0xFF || rgb[corner + 1] != 0) return false;
          for (int col = 0; col < width; ++col) {
            for (int row = 0; row < height; ++row) {
              const auto i = static_cast<std::size_t>((row * width + col) * 3);
              if (rgb[i] == 0 && rgb[i + 1] == 0xFF && rgb[i + 2] == 0xFF && first < 0) first = col;
            }
          }
          return first >= 0;
        },
        kTimeout);
    return first;
  }
  // Where a title's ink starts in a title pane that wide: the title begins at
  // (width - its width) / 2, or at 2 when that is less.
  int title_ink_start(const std::string& title, int width) {
    XFontStruct* font = XLoadQueryFont(x_->dpy(), "*-COURIER-BOLD-R-NORMAL--*-100-*");
    if (font == nullptr) return -1;
    int direction, ascent, descent;
    XCharStruct overall{};
    XTextExtents(font, title.data(), static_cast<int>(title.size()), &direction, &ascent, &descent,
                 &overall);
    XFreeFont(x_->dpy(), font);
    return std::max(2, (width - overall.width) / 2) + overall.lbearing;
  }
  const std::string labels8 =
      "|Entry one  |Entry two  |Entry three|Entry four |Entry five |"
      "Entry six  |Entry seven|Entry eight";
};

TEST_F(Menus, PlacementHighlightAndPick) {
  start();
  command("lined 40");  // a saved picture under the menu
  command("col 2");
  command("mov 0 40");
  command("drw 300 40");
  command("mov 0 0");
  command("save");
  probe_->send("menu 5 100" + labels8);
  const Window menu = menu_window(8);
  ASSERT_NE(menu, 0u);
  const auto p = panes(menu);
  ASSERT_EQ(p.size(), 8u);
  const auto pane = x_->geometry(p[0]);
  const auto m = x_->geometry(menu);
  EXPECT_EQ(m.x, 0);                          // 5 - W/2 raised to 0
  EXPECT_EQ(m.y, kHeight - 8 * pane.height);  // 540 lowered into the window
  EXPECT_EQ(m.width, pane.width);
  EXPECT_EQ(x_->geometry(p[3]).y, 3 * pane.height);

  x_->move_to(p[2], 5, 5);
  EXPECT_TRUE(x_->wait_pixel(p[2], pane.width - 1, 1, kRed, kTimeout));
  x_->move_to(p[3], 5, 5);
  EXPECT_TRUE(x_->wait_pixel(p[3], pane.width - 1, 1, kRed, kTimeout));
  EXPECT_TRUE(x_->wait_pixel(p[2], pane.width - 1, 1, kCyan, kTimeout));
  x_->move_to(window_, 600, 300);  // off the menu: nothing highlighted
  EXPECT_TRUE(x_->wait_pixel(p[3], pane.width - 1, 1, kCyan, kTimeout));
  x_->click(window_, 600, 300, 1);  // ignored
  x_->click(p[3], 5, 5, 1);
  EXPECT_EQ(next_line(), "menu 4");
  EXPECT_TRUE(probe_->wait_for_line("ok", kTimeout));
  EXPECT_TRUE(graphics_test::wait_until([&] { return x_->children(window_).empty(); }, kTimeout));
  EXPECT_TRUE(x_->wait_pixel(window_, 20, kHeight - 40, kRed, kTimeout)) << "not restored";

  probe_->send("menu 400 700" + labels8);
  const Window top = menu_window(8);
  ASSERT_NE(top, 0u);
  const auto t = x_->geometry(top);
  EXPECT_EQ(t.y, 0);
  EXPECT_EQ(t.x, 400 - pane.width / 2);
  x_->click(panes(top)[0], 5, 5, 3);
  EXPECT_EQ(next_line(), "menu 1");
  EXPECT_TRUE(probe_->wait_for_line("ok", kTimeout));
}

TEST_F(Menus, WiderThanTheWindowAndRefusedMenus) {
  start();
  probe_->send("menu 400 300|" + std::string(200, 'W'));
  const Window wide = menu_window(1);
  ASSERT_NE(wide, 0u);
  const auto g = x_->geometry(wide);
  EXPECT_GT(g.width, kWidth);
  EXPECT_EQ(g.x, kWidth - g.width);
  x_->click(x_->children(wide)[0], kWidth - g.x - 10, 5, 1);
  EXPECT_EQ(next_line(), "menu 1");
  EXPECT_TRUE(probe_->wait_for_line("ok", kTimeout));

  probe_->send("menun 101 400 300|entry");
  EXPECT_EQ(next_line(), "menu 0");
  EXPECT_TRUE(probe_->wait_for_line("ok", kTimeout));
  probe_->send("menu3 400 300 1|" + std::string(48, 'T') + "|one|two");
  EXPECT_EQ(next_line(), "menu3 0");
  EXPECT_TRUE(probe_->wait_for_line("ok", kTimeout));
}

TEST_F(Menus, Menu2TogglesMarksAndReturnsTheSelection) {
  start();
  probe_->send("menu2 400 500 2 0 0|First |Second|Third |Done  ");
  const Window menu = menu_window(4);
  ASSERT_NE(menu, 0u);
  const auto p = panes(menu);
  const auto pane = x_->geometry(p[0]);
  EXPECT_EQ(x_->geometry(menu).width, pane.width + 20);
  auto mark = [&](int entry) {  // inside the triangle of that entry
    return x_->pixel(menu, pane.width + 12, (entry - 1) * pane.height + 7);
  };
  EXPECT_TRUE(graphics_test::wait_until([&] { return mark(2) == kRed; }, kTimeout));
  EXPECT_EQ(mark(3), kCyan);
  x_->click(p[2], 5, 5, 1);
  EXPECT_TRUE(graphics_test::wait_until([&] { return mark(3) == kRed; }, kTimeout));
  x_->click(p[1], 5, 5, 1);
  EXPECT_TRUE(graphics_test::wait_until([&] { return mark(2) == kCyan; }, kTimeout));
  x_->click(p[3], 5, 5, 1);
  EXPECT_EQ(next_line(), "menu2 1 sel 3 0 0");
  EXPECT_TRUE(probe_->wait_for_line("ok", kTimeout));
}

TEST_F(Menus, Menu3ShowsTitleAndCurrentEntry) {
  start();
  probe_->send("menu3 400 500 2|Pick|Alpha|Beta |Gamma");
  const Window menu = menu_window(4);  // three entries and the title
  ASSERT_NE(menu, 0u);
  const auto p = panes(menu);  // title pane last created, so on top
  Window title = 0;
  for (Window w : p) {
    if (x_->geometry(w).y == 0) title = w;
  }
  ASSERT_NE(title, 0u);
  const auto m = x_->geometry(menu);
  const auto t = x_->geometry(title);
  EXPECT_EQ(t.width, m.width);
  EXPECT_EQ(m.height, 4 * t.height);
  const int w = m.width - 20;
  EXPECT_TRUE(x_->wait_pixel(title, 1, 1, kRed, kTimeout));
  EXPECT_TRUE(graphics_test::wait_until(
      [&] { return x_->pixel(menu, w + 12, 2 * t.height + 7) == kRed; }, kTimeout));
  EXPECT_EQ(x_->pixel(menu, w + 12, 1 * t.height + 7), kCyan);
  EXPECT_EQ(ink_start(title), title_ink_start("Pick", t.width)) << "not centred";
  x_->click(title, 5, 5, 1);  // ignored
  Window gamma = 0;
  for (Window pane : p) {
    if (x_->geometry(pane).y == 3 * t.height) gamma = pane;
  }
  x_->click(gamma, 5, 5, 1);
  EXPECT_EQ(next_line(), "menu3 3");
  EXPECT_TRUE(probe_->wait_for_line("ok", kTimeout));

  probe_->send("menu3 400 500 1|Title wider than the menu|ab|cd");  // starts at 2
  const Window narrow = menu_window(3);
  ASSERT_NE(narrow, 0u);
  for (Window w : panes(narrow)) {
    if (x_->geometry(w).y == 0) title = w;
  }
  EXPECT_EQ(ink_start(title),
            title_ink_start("Title wider than the menu", x_->geometry(title).width));
  x_->click(panes(narrow)[0], 5, 5, 1);
  EXPECT_EQ(next_line(), "menu3 1");
  EXPECT_TRUE(probe_->wait_for_line("ok", kTimeout));
}

TEST_F(Xwi, KeyboardHandOverAndRestore) {
  const Window terminal = x_->create_window("terminal", 100, 100, 300, 200);
  x_->set_focus(terminal);
  start();
  command("lined 40");
  command("col 2");
  command("mov 500 300");
  command("drw 700 300");
  command("mov 0 0");
  command("push");  // nothing saved yet: takes the keyboard, raises, restores nothing
  EXPECT_EQ(x_->focus(), window_);
  EXPECT_EQ(x_->stacking().back(), window_);
  EXPECT_EQ(at(600, 300), kRed) << "the empty pixmap copied back";
  command("pop");
  EXPECT_EQ(x_->focus(), terminal);
  EXPECT_EQ(x_->stacking().back(), terminal);
  x_->set_focus(x_->root());
  command("pop");  // the focus changes only once
  EXPECT_EQ(x_->focus(), x_->root());
  command("erase");
  EXPECT_EQ(at(600, 300), kBackground);
  command("push");
  EXPECT_EQ(x_->focus(), window_);
  EXPECT_EQ(x_->stacking().back(), window_);
  EXPECT_EQ(at(600, 300), kRed);
}

// Requests are made without checking their outcome: a failing one does not
// end the program.
TEST_F(Xwi, FailingRequestsDoNotEndTheProgram) {
  const Window terminal = x_->create_window("terminal", 100, 100, 300, 200);
  x_->set_focus(terminal);
  start();
  command("push");
  XDestroyWindow(x_->dpy(), terminal);
  x_->sync();
  command("pop");                    // the keyboard back to a window that has gone
  XUnmapWindow(x_->dpy(), window_);  // as a window manager iconifies it
  x_->sync();
  command("push");  // the keyboard to a window that is not viewable
  probe_->send("windim");
  EXPECT_EQ(next_line(), "windim 800 640");
}

TEST_F(Xwi, InterruptRequestsAreCounted) {
  start();
  probe_->send("inter");
  EXPECT_EQ(next_line(), "inter 0");
  EXPECT_TRUE(probe_->wait_for_line("ok", kTimeout));
  ASSERT_EQ(x_->focus(), window_);
  x_->key(XK_s);
  x_->key(XK_q);
  x_->key(XK_s, {XK_Shift_L});
  x_->click(window_, 10, 10, 1);
  x_->click(window_, 10, 10, 2);
  probe_->send("inter");
  EXPECT_EQ(next_line(), "inter 3");
  EXPECT_TRUE(probe_->wait_for_line("ok", kTimeout));
  probe_->send("inter");  // nothing left queued
  EXPECT_EQ(next_line(), "inter 3");
  EXPECT_TRUE(probe_->wait_for_line("ok", kTimeout));
}

TEST_F(Xwi, GetMposWaitsForAClick) {
  start();
  probe_->send("mpos");
  x_->set_focus(window_);
  x_->key(XK_a);
  x_->click(window_, 50, 40, 2);
  EXPECT_EQ(next_line(), "mpos 50.0 600.0 2");
  EXPECT_TRUE(probe_->wait_for_line("ok", kTimeout));
}

TEST_F(Xwi, CloserRemovesTheWindow) {
  start();
  command("close");
  EXPECT_TRUE(
      graphics_test::wait_until([&] { return x_->find_window(kTitle, 0ms) == 0; }, kTimeout));
}

TEST(XwiSetup, NoDisplayEndsWithStatusMinusOne) {
  ChildProcess probe({kProbe}, {.env = {"DISPLAY=:65000"}});
  probe.send("open 0 0 100 100 none");
  EXPECT_EQ(probe.read_all(kTimeout), "Display not opened!\n");
  EXPECT_EQ(probe.wait_exit(kTimeout), 255);
}

// With every free cell of the colour map taken, each colour that matches no
// cell already there is reported, and set-up goes on.
TEST(XwiSetup, ColoursThatCannotBeAllocated) {
  Xvfb server(8);
  ASSERT_TRUE(server.running()) << "Xvfb did not start";
  X11Driver x(server.display());
  const Colormap map = DefaultColormap(x.dpy(), DefaultScreen(x.dpy()));
  unsigned long cell;
  while (XAllocColorCells(x.dpy(), map, False, nullptr, 0, &cell, 1) != 0) {
  }
  constexpr std::array<std::array<unsigned short, 3>, 9> kTable = {{{0, 0, 0},
                                                                    {65535, 65535, 65535},
                                                                    {65535, 0, 0},
                                                                    {0, 65535, 32639},
                                                                    {0, 0, 65535},
                                                                    {0, 65535, 65535},
                                                                    {48316, 36751, 36751},
                                                                    {65535, 65535, 0},
                                                                    {771, 771, 771}}};
  std::string expected;
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    XColor colour{0, kTable[i][0], kTable[i][1], kTable[i][2], DoRed | DoGreen | DoBlue, 0};
    if (XAllocColor(x.dpy(), map, &colour) == 0) {
      expected += "Color " + std::to_string(i) + " not allocated\n";
    }
  }
  ASSERT_NE(expected, "") << "every colour found a cell";
  ChildProcess probe({kProbe}, {.env = {"DISPLAY=" + server.display()}});
  probe.send("open 0 0 100 100 none");
  std::string out;
  for (auto line = probe.read_line(kTimeout); line && *line != "ok";
       line = probe.read_line(kTimeout))
    out += *line + "\n";
  EXPECT_EQ(out, expected);
  probe.send("windim");
  EXPECT_EQ(probe.read_line(kTimeout), "windim 100 100");
  EXPECT_TRUE(probe.wait_for_line("ok", kTimeout));
}

}  // namespace
