// The second-order plot in the window, on a private Xvfb, through the probe
// program: curves, markers, label and legend at the window scale, kept runs
// on the current run's scale, and an empty window when there is nothing
// to draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "tests/beamview/second_order_fixture.h"
#include "tests/graphics/probe_window.h"
#include "tests/graphics/window_colours.h"
#include "tests/graphics/x11_driver.h"
#include "tests/support/child_process.h"
#include "work_dir.h"

namespace {

using namespace std::chrono_literals;
using beamview_test::write_second_order_file;

constexpr auto kTimeout = 10s;
const std::string kProbe = SUITE_TEST_BIN_DIR "/second_order_probe";
const std::string kTitle = "second-order probe";
constexpr int kHeight = 640;  // 800 plot units at 0.8 pixels each
using graphics_test::kBackground;
using graphics_test::kRed;
using graphics_test::kWhite;

enum class Marker { kCross, kTriup, kTrido, kSquare };

class SecondOrderWindow : public graphics_test::ProbeWindowTest {
 protected:
  // The main window at 0.8 pixels per plot unit, as without .dispoff.
  void start() { open_probe_window({kProbe, dir_.path().string()}, "open 0.8 0.8", kTitle); }

  // dtmw over z 0 to 4 m with the title line at 720; the pen direction
  // flag it leaves.
  std::string dtmw(const std::string& codes, int ltr = 0) {
    probe_->send("dtmw 0 4 720 " + std::to_string(ltr) + " 0.8 0.8 " + codes);
    const std::string answer = probe_->read_line(kTimeout).value_or("<no line>");
    EXPECT_TRUE(probe_->wait_for_line("ok", kTimeout));
    return answer;
  }

  // A pixel by window coordinates: y from the bottom edge.
  std::uint32_t at(int x, int y) { return x_->pixel(window_, x, kHeight - y); }

  // Whether any pixel of the rectangle (window coordinates) has the colour.
  bool any(int x0, int y0, int x1, int y1, std::uint32_t rgb) {
    for (int x = x0; x <= x1; ++x) {
      for (int y = y0; y <= y1; ++y) {
        if (at(x, y) == rgb) return true;
      }
    }
    return false;
  }

  // Whether the marker centred at (x, y) shows in the colour, by a pixel
  // that only this marker's outline covers.
  bool shows(Marker marker, int x, int y, std::uint32_t rgb) {
    switch (marker) {
      case Marker::kCross:
        return at(x + 3, y + 3) == rgb;
      case Marker::kTriup:
        return at(x, y - 5) == rgb;
      case Marker::kTrido:
        return at(x, y + 5) == rgb;
      case Marker::kSquare:
        return at(x - 5, y) == rgb;
    }
    return false;
  }

  bool empty() {
    int width = 0, height = 0;
    const std::vector<std::uint8_t> pixels = x_->capture(window_, width, height);
    EXPECT_EQ(pixels.size(), static_cast<std::size_t>(width * height * 3));
    return std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t v) { return v == 3; });
  }

  void file(std::string_view name, const std::vector<beamview_test::Element>& elements) {
    write_second_order_file(dir_.file(name), elements);
  }

  suite_test::WorkDir dir_;
};

// T116 (window colour 1, crosses) and T226 (colour 2, triangles) at 0.8
// pixels per plot unit: points at x 200 and 600; the kept run at x 400; the
// kept run after the gap is not drawn.
TEST_F(SecondOrderWindow, TwoCodesKeptRunLabelAndLegend) {
  file("FOR000.DAT", {{1.0f, {{116, 0.4f}, {226, 0.2f}}}, {3.0f, {{116, -0.8f}, {226, 0.8f}}}});
  file("FOR000.DAT.0", {{2.0f, {{116, 0.4f}, {226, -0.4f}}}});
  file("FOR000.DAT.2", {{2.5f, {{116, 0.6f}, {226, 0.6f}}}});
  start();
  EXPECT_EQ(dtmw("116 226"), "ltr 0") << "four passes";

  // Current run: T116 at (200, 392) and (600, 56), T226 at (200, 336) and
  // (600, 504); the line between a curve's points.
  EXPECT_EQ(at(200, 392), kWhite);
  EXPECT_EQ(at(603, 59), kWhite) << "the cross arm that leads away from the curve";
  EXPECT_EQ(at(400, 224), kWhite) << "T116 between its points";
  EXPECT_EQ(at(200, 331), kRed) << "the triangle's base below (200, 336)";
  EXPECT_EQ(at(600, 499), kRed);
  EXPECT_EQ(at(400, 420), kRed) << "T226 between its points";
  // The kept run on the current run's scale.
  EXPECT_EQ(at(400, 392), kWhite);
  EXPECT_EQ(at(400, 163), kRed);
  // Nothing of FOR000.DAT.2: its point would be at (500, 432).
  EXPECT_EQ(at(500, 432), kBackground);
  EXPECT_EQ(at(496, 436), kBackground);

  // The label TMAX= at (696, 564); the legend markers centred at 865 and
  // 950 plot units (692 and 760 pixels), 9 pixels above the title line's
  // 576, and the texts 12 pixels to their right.
  EXPECT_TRUE(any(696, 565, 790, 575, kWhite)) << "label";
  EXPECT_EQ(at(692, 585), kWhite);
  EXPECT_EQ(at(760, 580), kRed);
  EXPECT_TRUE(any(704, 581, 730, 590, kWhite)) << "T116";
  EXPECT_TRUE(any(772, 581, 798, 590, kRed)) << "T226";
  EXPECT_EQ(at(650, 585), kBackground) << "no legend entry further left";
}

// The examples of codes at one element (x 400 pixels): each curve's point
// shows its marker in its colour, and the legend markers stand at 692 and
// 760 pixels only when there is more than one code.
TEST_F(SecondOrderWindow, ArgumentExamples) {
  file("FOR000.DAT", {{2.0f,
                       {{116, 0.8f},
                        {226, -0.4f},
                        {112, 0.4f},
                        {111, 0.2f},
                        {334, -0.8f},
                        {333, 0.4f},
                        {444, -0.4f}}}});
  struct Curve {
    int y;  // window pixels
    Marker marker;
    int legend_x;  // window pixels; 0 for none
  };
  struct Case {
    std::string codes;
    std::vector<Curve> curves;  // in colours white, red, spring green, cyan
  };
  const Case cases[] = {
      {"116 226", {{504, Marker::kCross, 692}, {168, Marker::kTriup, 760}}},
      {"121 111", {{504, Marker::kCross, 692}, {392, Marker::kTriup, 760}}},
      {"999 112", {{504, Marker::kSquare, 0}}},
      {"999 112 334", {{392, Marker::kCross, 692}, {56, Marker::kTriup, 760}}},
      {"112 333 444 111",
       {{504, Marker::kCross, 556},
        {504, Marker::kTriup, 624},
        {56, Marker::kTrido, 692},
        {392, Marker::kSquare, 760}}},
      {"000 112", {}},
      {"612 012 102", {}},
  };
  constexpr std::uint32_t kColour[] = {kWhite, kRed, graphics_test::kSpringGreen,
                                       graphics_test::kCyan};
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    command("erase");
    dtmw(c.codes);
    for (std::size_t l = 0; l < c.curves.size(); ++l) {
      const Curve& curve = c.curves[l];
      EXPECT_TRUE(shows(curve.marker, 400, curve.y, kColour[l])) << "curve " << l + 1;
      if (curve.legend_x != 0) {
        EXPECT_TRUE(shows(curve.marker, curve.legend_x, 585, kColour[l])) << "legend " << l + 1;
      }
    }
    if (c.curves.size() == 1) {
      EXPECT_FALSE(any(680, 580, 799, 600, kWhite)) << "no legend";
    }
    if (c.curves.empty()) {
      EXPECT_TRUE(empty());
    }
  }
}

// All components of the current run are 0: the window stays empty, and
// the kept run is not drawn either.
TEST_F(SecondOrderWindow, AllComponentsZero) {
  file("FOR000.DAT", {{1.0f, {{333, 1.0f}}}, {3.0f, {}}});
  file("FOR000.DAT.0", {{2.0f, {{116, 0.4f}}}});
  start();
  EXPECT_EQ(dtmw("116 226", 1), "ltr 1");
  EXPECT_TRUE(empty());
}

}  // namespace
