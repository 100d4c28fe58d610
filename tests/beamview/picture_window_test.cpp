// The beam-line picture in the window, on a private Xvfb through the probe
// program: the frame, the axis with its ticks, apertures, a label, markers,
// the curves of the current and kept runs in their colours, the new-run
// overlay, the "2ND" mode, the stored scale, one figure through both pens,
// and the example run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "example_dir.h"
#include "plot_fixture.h"
#include "tests/graphics/probe_window.h"
#include "tests/graphics/ps_page.h"
#include "tests/graphics/window_colours.h"
#include "tests/graphics/x11_driver.h"
#include "tests/support/child_process.h"
#include "work_dir.h"

namespace {

using namespace std::chrono_literals;
using beamview_test::file_lines;
using beamview_test::label_line;
using beamview_test::lines_from;
using beamview_test::PlotFixture;
using beamview_test::write_flat_run;
namespace pf = plotfiles;

constexpr auto kTimeout = 10s;
const std::string kProbe = SUITE_TEST_BIN_DIR "/picture_probe";

using graphics_test::kBackground;
using graphics_test::kBlue;
using graphics_test::kCyan;
using graphics_test::kRed;
using graphics_test::kSpringGreen;
using graphics_test::kWhite;

class WindowPicture : public graphics_test::ProbeWindowTest {
 protected:
  // The fixture of most tests: a 0 to 50 m line with one aperture, one
  // bend, one magnet label, a drift, a steerer and a measurement marker.
  static void write_fixture() {
    PlotFixture f;
    f.selection = pf::DriftLabelFlagRecord{1, 1};
    f.boxes = {{500.0f, 400.0f, 300.0f, 400.0f}, {700.0f, 600.0f, 25.0f, 450.0f}};
    f.labels = {label_line(450.0f, "Q1", "   1.00000")};
    f.drifts = {{250.0f, "D1"}, {800.0f, "S1"}};
    f.flags = {1, 2, 0};
    f.markers = {{2, 900, 500}};
    f.write();
  }

  // Starts the probe and opens its window of the main size.
  void start(int height = 640) {
    height_ = height;
    open_probe_window({kProbe}, "open", "picture probe");
  }

  // A pixel by window coordinates: y from the bottom edge.
  std::uint32_t at(int x, int y) { return x_->pixel(window_, x, height_ - y); }

  // Whether any pixel of the rectangle (window coordinates, lower left and
  // size) has the colour.
  bool any_in(int x, int y, int w, int h, std::uint32_t rgb) {
    for (int i = x; i < x + w; ++i) {
      for (int j = y; j < y + h; ++j) {
        if (at(i, j) == rgb) return true;
      }
    }
    return false;
  }

  suite_test::CurrentWorkDir dir_;
  int height_ = 640;
};

TEST_F(WindowPicture, FrameAxisAperturesLabelAndMarkers) {
  write_fixture();
  start();
  command("main");
  // Frame at 0.8 pixels per unit: left edge, top edge, the bottom edge in
  // the lowest pixel row and the right edge in the last pixel column, a
  // tick of the right edge.
  EXPECT_EQ(at(0, 300), kWhite);
  EXPECT_EQ(at(400, 560), kWhite);
  EXPECT_EQ(at(400, 1), kWhite);
  EXPECT_EQ(at(799, 300), kWhite);
  EXPECT_EQ(at(798, 56), kWhite);
  EXPECT_EQ(at(790, 56), kBackground);
  // Axis at 280 with metre ticks every 2 m (32 pixels), 8 pixels long.
  EXPECT_EQ(at(100, 280), kWhite);
  EXPECT_EQ(at(32, 283), kWhite);
  EXPECT_EQ(at(32, 277), kWhite);
  EXPECT_EQ(at(48, 283), kBackground);
  // The aperture's upper line at 320 from 320 to 400, its leg up to 340;
  // the bend's upper line in blue.
  EXPECT_EQ(at(360, 320), kRed);
  EXPECT_EQ(at(320, 335), kRed);
  EXPECT_EQ(at(520, 360), kBlue);
  // The label's first character, its cell from x 357 on the baseline 548.
  EXPECT_TRUE(any_in(357, 548, 8, 10, kRed));
  // The drift marker in cyan from 460 down to 280, the steerer in green
  // from 280 down to 100, the vertical measurement marker (flag 2) in white.
  EXPECT_EQ(at(200, 400), kCyan);
  EXPECT_EQ(at(640, 200), kSpringGreen);
  EXPECT_EQ(at(720, 400), kWhite);
  EXPECT_EQ(at(720, 405), kWhite);
  // The header's text above the frame.
  EXPECT_TRUE(any_in(0, 564, 200, 10, kWhite));
}

// A figure is sent to the server in a few writes at its end: it appears
// without any later request of the program.
TEST_F(WindowPicture, FigureReachesTheServerWhenItEnds) {
  write_fixture();
  write_flat_run("FOR007.DAT", 100.0f);
  start();
  command("nosync main");
  EXPECT_TRUE(x_->wait_pixel(window_, 100, 640 - 80, kWhite, kTimeout));
  command("nosync repaint");
  write_flat_run("FOR007.DAT", 180.0f);
  command("nosync newrun");
  EXPECT_TRUE(x_->wait_pixel(window_, 100, 640 - 144, kRed, kTimeout));
}

TEST_F(WindowPicture, RunsInTheirColoursAndTheNewRunOverlay) {
  write_fixture();
  write_flat_run("FOR007.DAT", 100.0f);    // y 80
  write_flat_run("FOR007.DAT.0", 120.0f);  // y 96
  write_flat_run("FOR007.DAT.1", 140.0f);  // y 112
  write_flat_run("FOR007.DAT.2", 160.0f);  // y 128
  start();
  command("main");
  EXPECT_EQ(at(100, 80), kWhite);
  EXPECT_EQ(at(100, 96), kRed);
  EXPECT_EQ(at(100, 112), kSpringGreen);
  EXPECT_EQ(at(100, 128), kCyan);

  // Before a new run the curves last read (the newest kept run) turn white;
  // after it the new FOR007.DAT stands over the picture in red.
  command("repaint");
  EXPECT_EQ(at(100, 128), kWhite);
  write_flat_run("FOR007.DAT", 180.0f);  // y 144
  command("newrun");
  EXPECT_EQ(at(100, 144), kRed);
  EXPECT_EQ(at(100, 80), kWhite);

  // The full redraw shows the new state: the new run in white.
  command("loop");
  command("main");
  EXPECT_EQ(at(100, 144), kWhite);
  EXPECT_EQ(at(100, 80), kBackground);
}

TEST_F(WindowPicture, SecondOrderModeDrawsNoCurvesButTheNewRunStandsOverIt) {
  write_fixture();
  write_flat_run("FOR007.DAT", 100.0f);
  start();
  command("main2nd");
  EXPECT_EQ(at(100, 80), kBackground);
  EXPECT_EQ(at(360, 320), kRed);
  command("repaint");  // no curves read yet: nothing
  EXPECT_EQ(at(100, 80), kBackground);
  command("newrun");
  EXPECT_EQ(at(100, 80), kRed);
}

// The main display tells whether its figure went on to the curves or the
// second-order plot: not when the first record of FOR010.DAT is unreadable,
// where the figure ends after the frame, the axis and the title.
TEST_F(WindowPicture, MainDisplaySaysWhetherItsFigureWasComplete) {
  struct Case {
    bool readable_selection;
    std::string command;
    std::string said;
    std::uint32_t curve;  // at the current run's curve
  };
  const Case cases[] = {
      {true, "main", "complete", kWhite},
      {true, "main2nd", "complete", kBackground},
      {false, "main", "cut short", kBackground},
      {false, "main2nd", "cut short", kBackground},
  };
  write_flat_run("FOR007.DAT", 100.0f);
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + (c.readable_selection ? "" : " without a readable FOR010.DAT"));
    PlotFixture f;
    if (!c.readable_selection) f.selection = std::nullopt;
    f.write();
    command("loop");
    probe_->send(c.command);
    EXPECT_EQ(probe_->read_line(kTimeout).value_or("<no line>"), c.said);
    ASSERT_TRUE(probe_->wait_for_line("ok", kTimeout));
    EXPECT_EQ(at(100, 80), c.curve);
    EXPECT_EQ(at(0, 300), kWhite);  // the frame either way
  }
}

TEST_F(WindowPicture, StoredGeometrySetsTheScale) {
  dir_.write(".dispoff", "     5    50  1000   800\n");
  write_fixture();
  start(800);
  command("main");
  EXPECT_EQ(at(450, 400), kRed);  // the aperture's upper line at one pixel per unit
  EXPECT_EQ(at(400, 1), kWhite);
  EXPECT_EQ(at(999, 300), kWhite);
  EXPECT_EQ(at(100, 350), kWhite);
  probe_->send("range");
  EXPECT_EQ(probe_->read_line(kTimeout).value_or(""), "range 0 50");
}

// The page's coordinates of the aperture and the label, taken back to plot
// units, fall on the window's pixels of the same things.
TEST_F(WindowPicture, OneFigureThroughBothPens) {
  write_fixture();
  start();
  command("main");
  command("ps 0 1 0 0");
  EXPECT_EQ(graphics_test::render_problems("KELVA.PS"), "");
  const std::vector<std::string> page = file_lines("KELVA.PS");
  // Page units back to plot units (to the page's two decimals), then to
  // window pixels as the window pen takes them.
  const auto window = [](const std::string& field, double factor) {
    const double plot = std::round(std::atof(field.c_str()) / factor * 100.0) / 100.0;
    return static_cast<int>(static_cast<float>(plot) * 0.8f);
  };
  const auto window_x = [&](const std::string& line) { return window(line.substr(0, 7), 0.64); };
  const auto window_y = [&](const std::string& line) { return window(line.substr(7, 7), 0.63); };
  const std::vector<std::string> aperture =
      lines_from(page, " st 1.0 0.0 0.0 c st", " st 0.0 1.0 1.0 c st");
  ASSERT_EQ(aperture.size(), 10u);  // its upper and its lower bracket
  // The middle of each line drawn (the server may leave out a thin line's
  // end pixel).
  for (std::size_t i = 1; i < aperture.size(); ++i) {
    if (!aperture[i].ends_with(" d")) continue;
    const std::string& from = aperture[i - 1];
    const std::string& to = aperture[i];
    EXPECT_EQ(at((window_x(from) + window_x(to)) / 2, (window_y(from) + window_y(to)) / 2), kRed)
        << from << " to " << to;
  }
  std::string label;
  for (const std::string& line : page) {
    if (line.ends_with(" m (Q) s st")) label = line;
  }
  ASSERT_FALSE(label.empty());
  EXPECT_TRUE(any_in(window_x(label), window_y(label), 8, 10, kRed)) << label;
}

TEST_F(WindowPicture, ExampleRun) {
  suite_test::lay_out_example(dir_);
  ASSERT_EQ(dir_.run("./s").status(), 0);
  start();
  command("main");
  EXPECT_EQ(at(0, 300), kWhite);
  EXPECT_TRUE(any_in(0, 0, 800, 560, kRed));            // apertures
  EXPECT_TRUE(any_in(0, 280, 800, 280, kCyan));         // drift markers
  EXPECT_TRUE(any_in(0, 100, 800, 180, kSpringGreen));  // steerers
}

}  // namespace
