// beamview's main picture end to end, on small plot files: the second-order
// mode in the window and on paper, and new runs drawn over the picture,
// then redrawn with the kept runs and printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "tests/beamview/beamview_window.h"
#include "tests/beamview/plot_fixture.h"
#include "tests/beamview/second_order_fixture.h"
#include "tests/graphics/ps_page.h"
#include "tests/graphics/window_colours.h"

namespace beamview_test {
namespace {

using graphics_test::kBackground;
using graphics_test::kSpringGreen;
using graphics_test::kWhite;
constexpr std::uint32_t kWindowRed = graphics_test::kRed;
constexpr int kHeight = 640;  // the main window without .dispoff

class MainPicture : public BeamviewWindow {
 protected:
  void SetUp() override {
    BeamviewWindow::SetUp();
    use_logging_commands();
  }

  // A pixel by window coordinates: y from the bottom edge.
  std::uint32_t at(int x, int y) { return x_->pixel(window_, x, kHeight - y); }
  bool shows(int x, int y, std::uint32_t rgb) {
    return x_->wait_pixel(window_, x, kHeight - y, rgb, kTimeout);
  }

  // Prints with P1 as the log's line `line` and gives the page handed over.
  Lines print_p1(std::size_t line) {
    answer("P1");
    wait_for_log(line);
    wait_for_prompt();  // the print command has ended
    const std::string page = "page" + std::to_string(line) + ".PS";
    EXPECT_EQ(graphics_test::render_problems(page), "");
    return file_lines(page);
  }
};

bool has_line(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Whether a line of the page moves or draws at the page's y field `y`.
bool reaches(const Lines& lines, const std::string& y) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.size() == 16 && line.substr(7, 7) == y &&
           (line.ends_with(" m") || line.ends_with(" d"));
  });
}

// The colour record in force where the page first reaches its y field `y`.
std::string colour_at(const Lines& lines, const std::string& y) {
  std::string colour;
  for (const std::string& line : lines) {
    if (line.ends_with(" c st")) colour = line;
    if (line.size() == 16 && line.substr(7, 7) == y) return colour;
  }
  return "<not reached>";
}

// The second-order plot over z 0 to 4 m, with the title line at 720: T116
// in white through (200, 392) and (600, 56) pixels, T226 in red through
// (200, 336) and (600, 504).  The current run's envelopes would lie at
// 80 pixels.
class SecondOrderPicture : public MainPicture {
 protected:
  void SetUp() override {
    MainPicture::SetUp();
    fixture_.zmax = 4.0f;
    fixture_.iyueb = 720;
    fixture_.write();
    write_flat_run("FOR007.DAT", 100.0f);
    write_second_order_file(
        "FOR000.DAT", {{1.0f, {{116, 0.4f}, {226, 0.2f}}}, {3.0f, {{116, -0.8f}, {226, 0.8f}}}});
  }

  // The plot's label, legend and a point of T116 on the page, and no
  // envelope at 100 plot units.
  static void expect_second_order_page(const Lines& page) {
    EXPECT_TRUE(has_line(page, " 556.80 444.15 m (TMAX=0.10E+01) s st"));
    EXPECT_TRUE(has_line(page, " 556.80 456.12 m (T116) s st"));
    EXPECT_TRUE(has_line(page, " 611.20 456.12 m (T226) s st"));
    EXPECT_TRUE(has_line(page, " 160.00 308.70 d"));
    EXPECT_FALSE(reaches(page, "  63.00"));
  }

  static void expect_curves_page(const Lines& page) {
    EXPECT_TRUE(reaches(page, "  63.00"));
    EXPECT_FALSE(has_line(page, " 556.80 444.15 m (TMAX=0.10E+01) s st"));
  }

  PlotFixture fixture_;
};

TEST_F(SecondOrderPicture, WindowAndCopyShowTheSecondOrderPlot) {
  start({"2ND", "116", "226"});
  EXPECT_EQ(at(200, 392), kWhite);
  EXPECT_EQ(at(400, 224), kWhite) << "T116 between its points";
  EXPECT_EQ(at(200, 331), kWindowRed) << "the triangle's base below (200, 336)";
  EXPECT_EQ(at(400, 420), kWindowRed) << "T226 between its points";
  EXPECT_EQ(at(100, 80), kBackground) << "no envelope";
  expect_second_order_page(print_p1(1));
  answer("");
  EXPECT_EQ(wait_exit(), 0);
}

// A figure that ends before the second-order plot (FOR010.DAT's first
// record unreadable) does not make the copies draw it; the full redraw that
// reaches it does.
TEST_F(SecondOrderPicture, CopiesDrawThePlotOnceTheWindowHasDrawnIt) {
  PlotFixture cut = fixture_;
  cut.selection = std::nullopt;
  cut.write();
  start({"2ND", "116", "226"});
  EXPECT_EQ(at(200, 392), kBackground);
  fixture_.write();
  expect_curves_page(print_p1(1));
  answer("N");
  ASSERT_TRUE(shows(200, 392, kWhite));
  expect_second_order_page(print_p1(2));
  answer("");
  EXPECT_EQ(wait_exit(), 0);
}

// A new run keeps the current run, runs its commands, and draws the run
// that "./s" leaves in red over the picture; before the next new run those
// curves turn white.  A print then shows the current run in black and the
// kept runs in their colours, and the full redraw shows them so in the
// window.
TEST_F(MainPicture, NewRunsOverThePictureThenRedrawnAndPrinted) {
  PlotFixture{}.write();
  write_flat_run("FOR007.DAT", 100.0f);  // 80 pixels, page y 63.00
  write_flat_run("NEXT1.DAT", 160.0f);   // 128 pixels, page y 100.80
  write_flat_run("NEXT2.DAT", 200.0f);   // 160 pixels, page y 126.00
  dir_.write_script("s",
                    "#!/bin/sh\n"
                    "echo ./s >>commands.log\n"
                    "for f in NEXT*.DAT; do mv \"$f\" FOR007.DAT; break; done\n");
  const std::string first_run = dir_.read("FOR007.DAT");
  start();
  EXPECT_EQ(at(100, 80), kWhite);

  answer("NE");
  EXPECT_EQ(wait_for_log(3), "./edit\n  kept 1\n./s\n");
  ASSERT_TRUE(shows(100, 128, kWindowRed)) << "the new run";
  EXPECT_EQ(at(100, 80), kWhite) << "the picture under it";
  EXPECT_EQ(dir_.read("FOR007.DAT.0"), first_run);
  wait_for_prompt();

  answer("NI");
  wait_for_log(6);
  ASSERT_TRUE(shows(100, 160, kWindowRed)) << "the second new run";
  EXPECT_EQ(at(100, 128), kWhite) << "the first, repainted before it";
  wait_for_prompt();

  const Lines page = print_p1(7);
  EXPECT_EQ(colour_at(page, " 126.00"), kBlack) << "the current run";
  EXPECT_EQ(colour_at(page, "  63.00"), kRed) << "the first kept run";
  EXPECT_EQ(colour_at(page, " 100.80"), kGreen) << "the second kept run";

  answer("N");
  ASSERT_TRUE(shows(100, 128, kSpringGreen)) << "the second kept run, drawn last";
  EXPECT_EQ(at(100, 80), kWindowRed) << "the first kept run";
  EXPECT_EQ(at(100, 160), kWhite) << "the current run";
  wait_for_prompt();
  answer("");
  EXPECT_EQ(wait_exit(), 0);
}

}  // namespace
}  // namespace beamview_test
