// The second-order plot in the window as the calls of its pen: what pixels
// cannot show, the order in which the curves are drawn and how their lines
// and markers meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "beamview/second_order/second_order_plot.h"
#include "recording_pen.h"
#include "tests/beamview/second_order_fixture.h"
#include "work_dir.h"

namespace {

using beamview_test::Element;

constexpr float kWX = 0.8f;
constexpr float kWY = 0.5f;

// The values of T111, T222, T333 and T444 at z 1, 2 and 3 m; the largest
// magnitude 0.8 makes the full scale 1.0.
const float kValues[3][4] = {
    {0.8f, -0.4f, 0.4f, 0.2f}, {-0.8f, 0.4f, 0.2f, -0.4f}, {0.4f, 0.8f, -0.4f, 0.2f}};

// The window point of value v at element e (from 0): z 1 to 3 m of 0 to
// 4 m across, 350 plot units per full scale about the axis at 350.
std::string window_point(int e, float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f %.2f", 250.0 * (e + 1) * kWX, (350.0 * v + 350.0) * kWY);
  return text;
}

// The x of the curve points that each pass draws to, one list per pass, in
// the order drawn.  A line between a curve point and any other point is a
// failure: a marker's lines stand apart from the curve.
std::vector<std::vector<std::string>> passes(const std::vector<std::string>& calls,
                                             const std::set<std::string>& points) {
  std::vector<std::vector<std::string>> out;
  std::string at;
  for (const std::string& call : calls) {
    if (call.starts_with("colour ")) out.emplace_back();
    if (!call.starts_with("move ") && !call.starts_with("draw ")) continue;
    const std::string to = call.substr(5);
    if (call.starts_with("draw ")) {
      const bool from_point = points.contains(at), to_point = points.contains(to);
      EXPECT_EQ(from_point, to_point) << "line from " << at << " to " << to;
      if (from_point && to_point) out.back().push_back(to.substr(0, to.find(' ')));
    }
    at = to;
  }
  std::erase_if(out, [](const std::vector<std::string>& pass) { return pass.empty(); });
  return out;
}

// Four codes over the current run and a kept run: eight passes, each the
// reverse of the one before, from the current run on into the kept run.
// Every text is in window font 1; the window never strokes.
TEST(SecondOrderWindowCalls, PassesAlternateAndMarkersStandApart) {
  suite_test::CurrentWorkDir dir;
  std::vector<Element> run;
  std::set<std::string> points;
  for (int e = 0; e < 3; ++e) {
    Element element{static_cast<float>(e + 1), {}};
    for (int l = 0; l < 4; ++l) {
      element.components.emplace_back(111 * (l + 1), kValues[e][l]);
      points.insert(window_point(e, kValues[e][l]));
    }
    run.push_back(element);
  }
  beamview_test::write_second_order_file(dir.file("FOR000.DAT"), run);
  beamview_test::write_second_order_file(dir.file("FOR000.DAT.0"), run);

  suite_test::RecordingPen pen;
  std::int32_t ltr = 0;
  beamview::dtmw(pen, beamview_test::codes({"111", "222", "333", "444"}), 0.0f, 4.0f, 720, ltr, kWX,
                 kWY);

  const std::vector<std::string> backward = {"600.00", "400.00", "200.00"};
  const std::vector<std::string> forward = {"200.00", "400.00", "600.00"};
  const std::vector<std::vector<std::string>> expected = {backward, forward, backward, forward,
                                                          backward, forward, backward, forward};
  EXPECT_EQ(passes(pen.calls, points), expected);
  EXPECT_EQ(ltr, 0);

  const std::vector<std::string>& c = pen.calls;
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (c[i].starts_with("text ")) {
      EXPECT_EQ(c[i - 1], "size 1.000000") << c[i];
    }
  }
  EXPECT_EQ(std::count(c.begin(), c.end(), "flush"), 0);
  EXPECT_EQ(c.back(), "move 0.00 0.00");
}

}  // namespace
