// The ellipse viewers on a private Xvfb: their windows, the dialogue of
// answers, mouse buttons and menu picks, the pages of one to four frames,
// the terminal side of the help and of the illegal-input message, and the
// printed pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/graphics/ps_page.h"
#include "tests/graphics/screenshot.h"
#include "tests/graphics/window_colours.h"
#include "tests/graphics/x11_driver.h"
#include "viewer_fixture.h"
#include "viewer_session.h"
#include "work_dir.h"

namespace {

using namespace beamview_test;
using graphics_test::X11Driver;
using graphics_test::Xvfb;

const std::string kWideTitle = "ELLIPSES (x,x' and y,y')";
const std::string kNarrowTitle = "ELLIPSE (dl,dp/p)";
const std::string kCrossTitle = "ELLIPSES (x,y and x',y')";

const std::string kHelp =
    " Legal inputs are:\n"
    " z-coordinate in meters or desired label at which the (x,x')-\n"
    " and (y,y')-ellipses have to be drawn.  Enter <CR> or -1<CR>\n"
    " for drawing the ellipses of the next or of the previous element\n"
    " respectively. Entering *n<CR> (with 1 < n < 5) means that up to n\n"
    " previously displayed or the next n selected ellipse paires will be\n"
    " drawn together on screen with half the size.  *1<CR> restores the\n"
    " standard representation. Enter HALT or QUIT to exit the program.\n"
    " In case the input is illegal, the following message appears:\n";
const std::string kIllegal =
    " Z > Zmax =   4.000 m or none of the listed labels found:\n"
    " BEAM  D1    Q1    HALT  Q2    C1    Q3    END \n"
    " <CR> for continue ";

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class EllipseViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.running()) << "Xvfb did not start";
    x_ = std::make_unique<X11Driver>(server_.display());
    session_ = std::make_unique<ViewerSession>(*x_);
    write_print_stub();
    write_table(stepped_table());
    dir_.write(".dispoff", kUnitScaleGeometry);
  }

  void TearDown() override {
    graphics_test::keep_screenshot_of_failure(*x_);
    session_.reset();
    x_.reset();
  }

  void start(const std::string& mode, const std::string& title) {
    ASSERT_TRUE(session_->start(mode, title, 1.0f, 1.0f)) << mode;
  }

  // Answers and waits for the next prompt.
  void say(const std::string& text) {
    session_->answer(text);
    ASSERT_TRUE(session_->wait_prompt()) << "after [" << text << "]";
  }

  int shown(int slot = 1, int frames = 1, const SlotCentres& slots = kWideSlots) {
    return session_->shown_element(slots, slot, frames);
  }

  void quit(const std::string& expected_output = "") {
    session_->answer("QUIT");
    EXPECT_EQ(session_->wait_exit(), 0);
    EXPECT_EQ(session_->read_output(), expected_output);
  }

  Xvfb server_;
  suite_test::CurrentWorkDir dir_;
  std::unique_ptr<X11Driver> x_;
  std::unique_ptr<ViewerSession> session_;
};

TEST_F(EllipseViewer, WindowTitlesAndSizes) {
  struct Mode {
    const char* argument;
    const std::string& title;
    int default_width;
    int stored_width;  // from .dispoff
  };
  const Mode modes[] = {
      {"E", kWideTitle, 800, 1000},
      {"Lxyz", kNarrowTitle, 400, 500},
      {"S", kCrossTitle, 800, 1000},
  };
  for (const Mode& m : modes) {
    for (bool stored : {false, true}) {
      if (stored) {
        dir_.write(".dispoff", kUnitScaleGeometry);
      } else {
        std::filesystem::remove(".dispoff");
      }
      const float sx = stored ? 1.0f : 0.8f;
      const float sy = stored ? 1.0f : 0.842f;
      ASSERT_TRUE(session_->start(m.argument, m.title, sx, sy)) << m.argument;
      const auto g = x_->geometry(session_->window());
      EXPECT_EQ(g.width, stored ? m.stored_width : m.default_width) << m.argument;
      EXPECT_EQ(g.height, stored ? 760 : 639) << m.argument;
      quit();
      EXPECT_EQ(dir_.exists(".dispoff"), stored);
      if (stored) {
        EXPECT_EQ(dir_.read(".dispoff"), kUnitScaleGeometry);
      }
      ASSERT_TRUE(
          graphics_test::wait_until([&] { return x_->find_window(m.title, 0s) == 0; }, kTimeout));
    }
  }
}

// A stored width of 1 gives the (dl,dp/p) window no pixel: it counts as no
// file, and the window takes the defaults.
TEST_F(EllipseViewer, StoredSizeTooSmallForTheNarrowWindowCountsAsNone) {
  dir_.write(".dispoff", "     5    50     1   760\n");
  ASSERT_TRUE(session_->start("L", kNarrowTitle, 0.8f, 0.842f));
  const auto g = x_->geometry(session_->window());
  EXPECT_EQ(g.width, 400);
  EXPECT_EQ(g.height, 639);
  quit();
  EXPECT_EQ(dir_.read(".dispoff"), "     5    50   800   639\n");
}

// .dispoff takes the window's size after every answer (the (dl,dp/p) window
// stores twice its width, the main window's); the drawing scale stays.
TEST_F(EllipseViewer, StoredSizeFollowsTheWindow) {
  start("L", kNarrowTitle);
  say("*1");
  EXPECT_EQ(dir_.read(".dispoff"), kUnitScaleGeometry);
  XResizeWindow(x_->dpy(), session_->window(), 450, 700);
  x_->sync();
  say("");
  EXPECT_EQ(dir_.read(".dispoff"), "     5    50   900   700\n");
  EXPECT_EQ(shown(1, 1, kNarrowSlots), 1);
  quit();
}

TEST_F(EllipseViewer, ElementsByAnswer) {
  start("E", kWideTitle);
  EXPECT_TRUE(session_->shows_no_ellipse(kWideSlots));
  struct Step {
    const char* answer;
    int element;
  };
  const Step steps[] = {
      {"", 1},                          // the first blank answer: element 1
      {"", 2},   {"-1", 1}, {"-1", 9},  // previous from element 1: the last
      {"", 1},                          // next after the last: element 1
      {"12", 4},                        // z 1.2: the first element at or beyond it, Z 1.5
      {"20", 5}, {"Q2", 6}, {"HALT", 5},
      {"D1", 6},  // D1 reads as 0: next
      {"0", 7},  {"-", 8},  {"0.", 9},
      {"C1", 9},  // a colour print, not the label: the picture stays
      {"35", 8},
  };
  for (const Step& s : steps) {
    say(s.answer);
    EXPECT_EQ(shown(), s.element) << "[" << s.answer << "]";
  }
  quit("1\n");
}

TEST_F(EllipseViewer, FramesPerPage) {
  start("E", kWideTitle);
  say("*2");  // before any selection: nothing
  EXPECT_TRUE(session_->shows_no_ellipse(kWideSlots));
  say("");
  EXPECT_EQ(shown(1, 2), 1);
  EXPECT_EQ(shown(2, 2), 0);
  say("");
  EXPECT_EQ(shown(1, 2), 2);
  EXPECT_EQ(shown(2, 2), 1);
  say("*4");
  EXPECT_EQ(shown(1, 4), 2);
  EXPECT_EQ(shown(2, 4), 1);
  EXPECT_EQ(shown(3, 4), 0);
  say("");
  say("");
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(shown(slot, 4), 5 - slot) << slot;
  say("*1");  // the newest alone at full scale
  EXPECT_EQ(shown(1, 1), 4);
  EXPECT_EQ(shown(1, 4), 0);
  say("*3");
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(shown(slot, 3), 5 - slot) << slot;
  EXPECT_EQ(shown(4, 4), 0);
  say("Q3");  // the oldest drops out
  const int newest[] = {8, 4, 3};
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(shown(slot, 3), newest[slot - 1]) << slot;
  say("Q3");  // the same element twice fills two frames
  EXPECT_EQ(shown(1, 3), 8);
  EXPECT_EQ(shown(2, 3), 8);
  quit();
}

// The (dl,dp/p) window is half as wide: four frames at half scale, the
// right-hand ones ending at x 480.
TEST_F(EllipseViewer, LongitudinalFourFrames) {
  start("L", kNarrowTitle);
  for (int i = 0; i < 4; ++i) say("");
  say("*4");
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(shown(slot, 4, kNarrowSlots), 5 - slot) << slot;
  }
  const Window w = session_->window();
  EXPECT_EQ(x_->pixel(w, 478, 760 - 550), graphics_test::kRed);         // the axis of slot 2
  EXPECT_EQ(x_->pixel(w, 481, 760 - 550), graphics_test::kBackground);  // past its end
  EXPECT_EQ(x_->pixel(w, 478, 760 - 162), graphics_test::kRed);         // the axis of slot 4
  quit();
}

TEST_F(EllipseViewer, CrossPlaneFrames) {
  start("S", kCrossTitle);
  say("Q2");
  EXPECT_EQ(shown(), 6);
  say("-1");
  EXPECT_EQ(shown(), 5);
  quit();
}

// The middle button steps to the next element, the right one back.
// The rows (or columns) of window pixels where a line across `length`
// pixels from `from` meets red runs, each given by its first pixel.
std::vector<int> red_runs(X11Driver& x, Window w, bool along_row, int at, int from, int length) {
  std::vector<int> starts;
  bool inside = false;
  for (int i = from; i < from + length; ++i) {
    const bool red = (along_row ? x.pixel(w, i, at) : x.pixel(w, at, i)) == graphics_test::kRed;
    if (red && !inside) starts.push_back(i);
    inside = red;
  }
  return starts;
}

// The (x,y) frame of XMAX 2.0 and YMAX 4.9 in the window: ticks 47.62 apart
// on the horizontal axis, 40.0 apart on the vertical one.
TEST_F(EllipseViewer, CrossPlaneTicksInTheWindow) {
  plotfiles::ElementTableFile table = stepped_table();
  table.elements[0].XMAX = 2.0F;
  table.elements[0].YMAX = 4.9F;
  write_table(table);
  start("S", kCrossTitle);
  say("");
  const Window w = session_->window();
  // Along the horizontal axis, left of the "X": eight ticks and the vertical axis.
  std::vector<int> columns;
  for (int k : {-4, -3, -2, -1, 0, 1, 2, 3, 4}) {
    columns.push_back(static_cast<int>(250 + k * 47.62));
  }
  EXPECT_EQ(red_runs(*x_, w, true, 760 - 326, 40, 410), columns);
  // Across the vertical axis: ten ticks and the horizontal axis.
  const auto rows = red_runs(*x_, w, false, 248, 230, 410);
  const int ys[] = {525, 485, 445, 405, 365, 325, 285, 245, 205, 165, 125};
  ASSERT_EQ(rows.size(), std::size(ys));
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(rows[i], 760 - ys[i], 1) << i;
  quit();
}

TEST_F(EllipseViewer, MouseButtonsStep) {
  start("E", kWideTitle);
  struct Click {
    unsigned button;
    int element;
  };
  for (const Click& c : {Click{2, 1}, Click{2, 2}, Click{3, 1}, Click{3, 9}}) {
    session_->click(500, 300, c.button);
    ASSERT_TRUE(session_->wait_prompt());
    EXPECT_EQ(shown(), c.element) << "button " << c.button;
  }
  quit();
}

TEST_F(EllipseViewer, MenuPicks) {
  start("E", kWideTitle);
  struct Pick {
    int entry;
    int slot1;  // the element in the first slot afterwards
    int frames;
  };
  const Pick picks[] = {
      {9, 1, 1},              // next z
      {9, 2, 1}, {10, 1, 1},  // previous z
      {3, 1, 2},              // 2 frames per page: 1 and 2
      {5, 1, 4}, {2, 1, 1},
  };
  for (const Pick& p : picks) {
    ASSERT_TRUE(session_->pick(p.entry)) << p.entry;
    ASSERT_TRUE(session_->wait_prompt()) << p.entry;
    EXPECT_EQ(shown(1, p.frames), p.slot1) << p.entry;
  }
  EXPECT_EQ(shown(1, 1), 1);
  ASSERT_TRUE(session_->pick(6));  // print with Dev1
  ASSERT_TRUE(session_->wait_prompt());
  ASSERT_TRUE(session_->pick(7));  // Dev2
  ASSERT_TRUE(session_->wait_prompt());
  ASSERT_TRUE(session_->pick(8));  // laser copy
  ASSERT_TRUE(session_->wait_prompt());
  EXPECT_EQ(dir_.read("print.log"), "dev1 KELVA.PS\ndev2 KELVA.PS\nbw KELVA.PS\n");
  EXPECT_EQ(shown(), 1);
  session_->process().send("");  // the continue line of the help
  ASSERT_TRUE(session_->pick(1));
  ASSERT_TRUE(session_->wait_prompt());
  EXPECT_TRUE(session_->shows_no_ellipse(kWideSlots));
  ASSERT_TRUE(session_->pick(11));  // quit
  EXPECT_EQ(session_->wait_exit(), 0);
  EXPECT_EQ(session_->read_output(), kHelp + kIllegal);
}

// The help and the illegal-input message on the terminal, exactly; the
// window is empty afterwards until a page is drawn again.
TEST_F(EllipseViewer, HelpAndIllegalInput) {
  start("E", kWideTitle);
  for (int i = 0; i < 5; ++i) session_->process().send("");  // continue lines
  say("");
  EXPECT_EQ(shown(), 1);
  say("HELP");
  EXPECT_TRUE(session_->shows_no_ellipse(kWideSlots));
  say("*1");
  EXPECT_EQ(shown(), 1);
  say("45");  // z 4.5 beyond the last element
  EXPECT_TRUE(session_->shows_no_ellipse(kWideSlots));
  say("Help");       // mixed case: a label no element has
  say("MOUSE1xyz");  // typed, without a position: a label too
  say("help");
  say("");
  EXPECT_EQ(shown(), 2);  // next and previous go on from the last selection
  x_->key(XK_z, {XK_Control_L});
  EXPECT_EQ(session_->wait_exit(), 0);
  EXPECT_EQ(session_->read_output(),
            kHelp + kIllegal + kIllegal + kIllegal + kIllegal + kHelp + kIllegal);
}

TEST_F(EllipseViewer, MessageWithoutLabels) {
  plotfiles::ElementTableFile table = stepped_table();
  for (auto& e : table.elements) e.LABEL = "";
  write_table(table);
  start("E", kWideTitle);
  session_->process().send("");
  say("Q1");
  quit(" Z > Zmax =   4.000 m or none of the listed labels found:\n\n <CR> for continue ");
}

// Prints with their commands and colour flags; each page rendered.
TEST_F(EllipseViewer, Printing) {
  start("E", kWideTitle);
  say("P1");  // before any selection: a page without frames
  for (int i = 0; i < 3; ++i) say("");
  const char* prints[] = {"P1", "p2", "L", "l", "c", "Cx", "control_z", "p1"};
  for (const char* answer : prints) {
    say(answer);
    EXPECT_EQ(shown(), 3) << answer;  // the picture restored
  }
  say("*3");
  say("P2");
  EXPECT_EQ(dir_.read("print.log"),
            "dev1 KELVA.PS\ndev1 KELVA.PS\ndev2 KELVA.PS\nbw KELVA.PS\nbw KELVA.PS\n"
            "c KELVA.PS\nc KELVA.PS\nc KELVA.PS\ndev1 KELVA.PS\ndev2 KELVA.PS\n");
  const bool coloured[] = {true, true, false, false, false, true, true, true, true, false};
  for (int n = 0; n < 10; ++n) {
    const std::string page = "page." + std::to_string(n) + ".ps";
    const std::string text = dir_.read(page);
    EXPECT_EQ(count_of(text, " c st") > 0, coloured[n] && n > 0) << page;
    EXPECT_EQ(count_of(text, " d\n") > 0, n > 0) << page;
    EXPECT_EQ(graphics_test::render_problems(page), "");
  }
  const std::string one = dir_.read("page.1.ps");
  EXPECT_EQ(count_of(one, " st 2.00 w st\n /Courier findfont 15.0 scalefont setfont\n"), 1u);
  EXPECT_EQ(count_of(one, "  32.00  15.75 m (z=   1.000 m   Q1 "), 1u);
  EXPECT_EQ(count_of(one, "  32.00  59.85 m (Xmax=  0.1 mm  X'max=  0.1 mr "), 1u);
  const std::string half = dir_.read("page.9.ps");
  EXPECT_EQ(count_of(half, " st 1.00 w st\n /Courier findfont  7.0 scalefont setfont\n"), 1u);
  EXPECT_EQ(count_of(half, "(z="), 3u);  // the three selections
  quit(" \nx\no\n");
}

}  // namespace
