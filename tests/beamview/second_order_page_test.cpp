// The second-order plot on the PostScript page: KELVA.PS line by line, and
// every page rendered by Ghostscript.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "beamview/second_order/plot_markers.h"
#include "beamview/second_order/second_order_plot.h"
#include "common/record.h"
#include "graphics/pen.h"
#include "tests/beamview/second_order_fixture.h"
#include "tests/graphics/ps_page.h"
#include "work_dir.h"

namespace {

using beamview_test::codes;
using beamview_test::Element;
using beamview_test::write_second_order_file;

constexpr std::size_t kOpeningLines = 12;
const std::string kFontLine = " /Courier findfont 10.0 scalefont setfont";
const std::string kBlack = " st 0.0 0.0 0.0 c st";
const std::string kRed = " st 1.0 0.0 0.0 c st";

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One record of the page body, read back.
struct Record {
  char kind = '?';  // m move, d draw, t text, c colour, s stroke
  float x = 0.0f, y = 0.0f;
  std::string text;
};

Record parse(const std::string& line) {
  Record r;
  if (line == " st") {
    r.kind = 's';
  } else if (line.starts_with(" st ") && line.ends_with(" c st")) {
    r.kind = 'c';
  } else {
    r.x = std::stof(line.substr(0, 7));
    r.y = std::stof(line.substr(7, 7));
    const std::string rest = line.substr(14);
    if (rest == " m" || rest == " d") {
      r.kind = rest[1];
    } else {
      r.kind = 't';
      r.text = rest.substr(4, rest.size() - 4 - 6);  // " m (" text ") s st"
    }
  }
  return r;
}

// A curve read back from its records: the point of every pass step, the
// marker drawn there, and each point's line going on from the point.
struct Curve {
  std::vector<std::pair<float, float>> points;
  std::vector<std::string> markers;
};

std::string marker_at(const std::vector<Record>& r, std::size_t at, float x, float y) {
  const float dx = r[at].x - x, dy = r[at].y - y;
  if (dx == -5.0f && dy == 5.0f) return "cross";
  if (dx == 0.0f && dy == 5.0f) return "triup";
  if (dx == 0.0f && dy == -5.0f) return "trido";
  if (dx == -5.0f && dy == -5.0f) return "square";
  return "?";
}

std::vector<Curve> curves_of(const std::vector<Record>& r) {
  std::vector<Curve> curves;
  std::size_t at = 0;
  while (at < r.size()) {
    if (r[at].kind != 'c') {
      ++at;
      continue;
    }
    // A colour, then a move to the first point, then per point a draw to
    // it, its marker and a move back to it; a stroke ends the curve.
    Curve curve;
    ++at;
    if (r[at].kind == 'm' && r[at + 1].kind == 'd' && r[at + 1].x == r[at].x) ++at;
    while (at < r.size() && r[at].kind == 'd') {
      const float x = r[at].x, y = r[at].y;
      const std::string marker = marker_at(r, at + 1, x, y);
      const std::size_t end = at + 1 + (marker == "square" ? 5 : 4);
      if (end >= r.size() || r[end].kind != 'm' || r[end].x != x || r[end].y != y) break;
      curve.points.emplace_back(x, y);
      curve.markers.push_back(marker);
      at = end + 1;
    }
    if (at < r.size() && r[at].kind == 's' && !curve.points.empty()) curves.push_back(curve);
  }
  return curves;
}

class SecondOrderPage : public ::testing::Test {
 protected:
  void file(std::string_view name, const std::vector<Element>& elements) {
    write_second_order_file(dir_.file(name), elements);
  }

  // The page of a copy whose figure ends with the second-order plot: the
  // lines after the font line and before the closing line.  The page
  // works in plot units (factors 1), so the lines show the plot's own
  // numbers.
  std::vector<std::string> draw(const std::vector<std::string_view>& arguments, float zmin = 0.0f,
                                float zmax = 4.0f, std::int32_t icolor = 1) {
    {
      graphics::PsPen page("KELVA.PS", {icolor, 1.0f, 1.0f, 85.0f, 40.0f, 10.0f});
      page.text_size(10.0f);
      beamview::dtmps(page, codes(arguments), zmin, zmax, kIyueb, ltr_);
    }
    expect_renders();
    std::vector<std::string> lines = lines_of(dir_.read("KELVA.PS"));
    EXPECT_GE(lines.size(), kOpeningLines + 2);
    EXPECT_EQ(lines[kOpeningLines], kFontLine);
    EXPECT_EQ(lines.back(), " st showpage");
    return {lines.begin() + kOpeningLines + 1, lines.end() - 1};
  }

  std::vector<Record> records(const std::vector<std::string_view>& arguments) {
    std::vector<Record> out;
    for (const std::string& line : draw(arguments)) out.push_back(parse(line));
    return out;
  }

  static std::vector<std::string> texts(const std::vector<Record>& r) {
    std::vector<std::string> out;
    for (const Record& rec : r) {
      if (rec.kind != 't') continue;
      char at[40];
      std::snprintf(at, sizeof at, "%.0f,%.0f ", static_cast<double>(rec.x),
                    static_cast<double>(rec.y));
      out.push_back(at + rec.text);
    }
    return out;
  }

  static void expect_renders() { EXPECT_EQ(graphics_test::render_problems("KELVA.PS"), ""); }

  static constexpr std::int32_t kIyueb = 720;
  suite_test::CurrentWorkDir dir_;
  std::int32_t ltr_ = 0;
};

// Two codes over the current run, a kept run with fewer elements whose
// larger value leaves the frame on the current run's scale, and a kept run
// after a gap, which is not drawn.
TEST_F(SecondOrderPage, TwoCodesWithKeptRunsLineByLine) {
  file("FOR000.DAT", {{1.0f, {{116, 0.4f}, {226, 0.2f}}}, {3.0f, {{116, -0.8f}, {226, 0.8f}}}});
  file("FOR000.DAT.0", {{2.0f, {{116, 1.6f}, {226, -0.4f}}}});
  file("FOR000.DAT.2", {{2.5f, {{116, 0.1f}, {226, 0.1f}}}});
  const std::vector<std::string> expected = {
      // The label: 1.25 times the largest magnitude 0.8.
      kBlack,
      " 870.00 705.00 m (TMAX=0.10E+01) s st",
      // T116 in colour 1 with crosses, backward from the pen direction 0.
      kBlack,
      " 750.00  70.00 m",
      " 750.00  70.00 d",
      " 745.00  75.00 m",
      " 755.00  65.00 d",
      " 745.00  65.00 m",
      " 755.00  75.00 d",
      " 750.00  70.00 m",
      " 250.00 490.00 d",
      " 245.00 495.00 m",
      " 255.00 485.00 d",
      " 245.00 485.00 m",
      " 255.00 495.00 d",
      " 250.00 490.00 m",
      " st",
      // T226 in colour 2 with triangles, apex up, forward.
      kRed,
      " 250.00 420.00 m",
      " 250.00 420.00 d",
      " 250.00 425.00 m",
      " 255.00 415.00 d",
      " 245.00 415.00 d",
      " 250.00 425.00 d",
      " 250.00 420.00 m",
      " 750.00 630.00 d",
      " 750.00 635.00 m",
      " 755.00 625.00 d",
      " 745.00 625.00 d",
      " 750.00 635.00 d",
      " 750.00 630.00 m",
      " st",
      // The legend above the title line, the last entry at 940.
      kBlack,
      " 850.00 734.00 m",
      " 860.00 724.00 d",
      " 850.00 724.00 m",
      " 860.00 734.00 d",
      " 870.00 724.00 m (T116) s st",
      kRed,
      " 940.00 734.00 m",
      " 945.00 724.00 d",
      " 935.00 724.00 d",
      " 940.00 734.00 d",
      " 955.00 724.00 m (T226) s st",
      // The kept run FOR000.DAT.0: 1.6 lies beyond the full scale.
      kBlack,
      " 500.00 910.00 m",
      " 500.00 910.00 d",
      " 495.00 915.00 m",
      " 505.00 905.00 d",
      " 495.00 905.00 m",
      " 505.00 915.00 d",
      " 500.00 910.00 m",
      " st",
      kRed,
      " 500.00 210.00 m",
      " 500.00 210.00 d",
      " 500.00 215.00 m",
      " 505.00 205.00 d",
      " 495.00 205.00 d",
      " 500.00 215.00 d",
      " 500.00 210.00 m",
      " st",
      "   0.00   0.00 m",
  };
  EXPECT_EQ(draw({"116", "226"}), expected);
  EXPECT_EQ(ltr_, 0) << "four passes";
  EXPECT_EQ(graphics::ps::coltag.colour, 1);
}

// A black-and-white copy: the same page without a colour record, and the
// page's colour flag left at 0.
TEST_F(SecondOrderPage, BlackAndWhitePageHasNoColours) {
  file("FOR000.DAT", {{1.0f, {{116, 0.4f}, {226, 0.2f}}}, {3.0f, {{116, -0.8f}, {226, 0.8f}}}});
  std::vector<std::string> colour = draw({"116", "226"});
  ltr_ = 0;
  const std::vector<std::string> black = draw({"116", "226"}, 0.0f, 4.0f, 0);
  EXPECT_EQ(graphics::ps::coltag.colour, 0);
  std::erase_if(colour, [](const std::string& line) { return line.ends_with(" c st"); });
  EXPECT_EQ(black, colour);
}

TEST_F(SecondOrderPage, CodesChooseCurvesMarkersAndLegend) {
  file("FOR000.DAT", {{2.0f,
                       {{116, 0.8f},
                        {226, -0.4f},
                        {112, 0.4f},
                        {111, 0.2f},
                        {334, -0.8f},
                        {222, 0.8f},
                        {333, 0.4f},
                        {444, -0.4f}}}});
  struct Case {
    std::vector<std::string_view> arguments;
    std::vector<float> y;  // of each curve's point at x 500
    std::vector<std::string> markers;
    std::vector<std::string> texts;  // "x,y text", the label first
  };
  const Case cases[] = {
      {{"116", "226"},
       {630.0f, 210.0f},
       {"cross", "triup"},
       {"870,705 TMAX=0.10E+01", "870,724 T116", "955,724 T226"}},
      // The first curve is T112; the legend shows the code as given.
      {{"121", "111"},
       {630.0f, 490.0f},
       {"cross", "triup"},
       {"870,705 TMAX=0.50E+00", "870,724 T121", "955,724 T111"}},
      // A code alone: squares and no legend.
      {{"999", "112"}, {630.0f}, {"square"}, {"870,705 TMAX=0.50E+00"}},
      {{"999", "112", "334"},
       {490.0f, 70.0f},
       {"cross", "triup"},
       {"870,705 TMAX=0.10E+01", "870,724 T112", "955,724 T334"}},
      {{"111", "222", "333", "444"},
       {420.0f, 630.0f, 490.0f, 210.0f},
       {"cross", "triup", "trido", "square"},
       {"870,705 TMAX=0.10E+01", "700,724 T111", "785,724 T222", "870,724 T333", "955,724 T444"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arguments.back()));
    const std::vector<Record> r = records(c.arguments);
    const std::vector<Curve> curves = curves_of(r);
    ASSERT_EQ(curves.size(), c.y.size());
    for (std::size_t l = 0; l < c.y.size(); ++l) {
      EXPECT_EQ(curves[l].points, (std::vector<std::pair<float, float>>{{500.0f, c.y[l]}}));
      EXPECT_EQ(curves[l].markers, std::vector<std::string>{c.markers[l]});
    }
    EXPECT_EQ(texts(r), c.texts);
  }
}

// The curve of each code takes the row that an element's roll gives: at
// 90 degrees (90.7 counts as 90) T116 is the y row's T316 with its sign
// changed, and T316 the x row's T116.
TEST_F(SecondOrderPage, RolledElementTakesTheOtherRow) {
  file("FOR000.DAT",
       {{1.0f, {{116, 0.2f}, {316, 0.4f}}}, {3.0f, {{116, 0.8f}, {316, 0.4f}}, 90.7f}});
  ltr_ = 1;
  const std::vector<Curve> curves = curves_of(records({"116", "316"}));
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[0].points, (std::vector<std::pair<float, float>>{{250, 420}, {750, 210}}));
  EXPECT_EQ(curves[1].points, (std::vector<std::pair<float, float>>{{750, 630}, {250, 490}}));
}

// At most 500 elements of a file are drawn; beam-line rolls are read and
// left out, so they do not count.  Neither the roll's nor the 502nd
// record's large value sets the scale.
TEST_F(SecondOrderPage, FiveHundredPointsRollsLeftOut) {
  std::vector<Element> elements;
  for (int e = 1; e <= 502; ++e) {
    elements.push_back({0.01f * static_cast<float>(e), {{111, e == 502 ? 50.0f : 2.0f}}});
  }
  elements[1] = {0.02f, {{111, 100.0f}}, 0.0f, 20};
  file("FOR000.DAT", elements);
  ltr_ = 1;
  const std::vector<Record> r = records({"111"});
  EXPECT_EQ(texts(r), std::vector<std::string>{"870,705 TMAX=0.25E+01"});
  const std::vector<Curve> curves = curves_of(r);
  ASSERT_EQ(curves.size(), 1u);
  ASSERT_EQ(curves[0].points.size(), 500u);
  EXPECT_FLOAT_EQ(curves[0].points[1].first, 7.5f);  // the element after the roll
  EXPECT_FLOAT_EQ(curves[0].points.back().first, 1252.5f);
}

TEST_F(SecondOrderPage, LabelStatesTheFullScale) {
  const std::pair<float, std::string> cases[] = {
      {0.00984f, "870,705 TMAX=0.12E-01"},
      {-123.4f, "870,705 TMAX=0.15E+03"},
      {2.0e-5f, "870,705 TMAX=0.25E-04"},
  };
  for (const auto& [largest, label] : cases) {
    file("FOR000.DAT", {{1.0f, {{111, largest}, {222, largest / 2.0f}}}});
    EXPECT_EQ(texts(records({"111"})), std::vector<std::string>{label});
  }
}

// Bad or empty input leaves the page as the caller left it.
TEST_F(SecondOrderPage, NothingIsDrawn) {
  const std::vector<Element> run = {{1.0f, {{111, 1.0f}}}};
  struct Case {
    std::string what;
    std::vector<std::string_view> arguments;
    std::optional<std::vector<Element>> current;  // none: no FOR000.DAT
    float zmax;
  };
  const Case cases[] = {
      {"all components 0", {"111", "222"}, {{{1.0f, {{333, 1.0f}}}, {2.0f, {}}}}, 4.0f},
      {"header only", {"111"}, std::vector<Element>{}, 4.0f},
      {"no FOR000.DAT", {"111"}, std::nullopt, 4.0f},
      {"000 ends the codes", {"000", "111"}, run, 4.0f},
      {"no component named", {"612", "012", "102"}, run, 4.0f},
      {"no z range", {"111"}, run, 0.0f},
  };
  file("FOR000.DAT.0", run);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove("FOR000.DAT");
    if (c.current) file("FOR000.DAT", *c.current);
    EXPECT_EQ(draw(c.arguments, 0.0f, c.zmax), std::vector<std::string>{});
  }
}

// A file without its header record, or with one record shorter than the
// reader takes, ends the program through the fatal I/O path.
TEST_F(SecondOrderPage, ShortFileIsFatal) {
  using ::testing::ContainsRegex;
  const std::pair<std::string, std::string> cases[] = {
      {"", "^start: end of file\n"},
      {std::string("\0\0\0\x08", 4) + std::string(8, '\0') + std::string("\0\0\0\x08", 4),
       "^do_us: off end of record\n"},
  };
  for (const auto& [bytes, report] : cases) {
    dir_.write("FOR000.DAT", bytes);
    EXPECT_DEATH(draw({"111"}), ContainsRegex(report));
  }
  file("FOR000.DAT", {{1.0f, {{111, 1.0f}}}});
  std::string bytes = dir_.read("FOR000.DAT");
  bytes += std::string("\0\0\0\x04\0\0\0\x03\0\0\0\x04", 12);
  dir_.write("FOR000.DAT", bytes);
  EXPECT_DEATH(draw({"111"}), ContainsRegex("^do_us: off end of record\n"));
}

// The file that a drawing leaves on the unit is read from its start by
// the next drawing, even when it was not closed in between.
TEST_F(SecondOrderPage, NextDrawingReadsFromTheStart) {
  file("FOR000.DAT", {{1.0f, {}}});
  EXPECT_EQ(draw({"111"}), std::vector<std::string>{});
  file("FOR000.DAT", {{1.0f, {{111, 2.0f}}}});
  EXPECT_EQ(texts(records({"111"})), std::vector<std::string>{"870,705 TMAX=0.25E+01"});
}

// The four markers around (100, 200), each a path of its own.
TEST_F(SecondOrderPage, MarkerPaths) {
  {
    graphics::PsPen page("KELVA.PS", {1, 1.0f, 1.0f, 85.0f, 40.0f, 10.0f});
    page.text_size(10.0f);
    for (auto* marker : {beamview::cross, beamview::triup, beamview::trido, beamview::square}) {
      marker(page, 100.0f, 200.0f, 10.0f);
    }
  }
  expect_renders();
  const std::vector<std::string> lines = lines_of(dir_.read("KELVA.PS"));
  const std::vector<std::string> body(lines.begin() + kOpeningLines + 1, lines.end() - 1);
  EXPECT_EQ(body, (std::vector<std::string>{
                      "  95.00 205.00 m", " 105.00 195.00 d", "  95.00 195.00 m",
                      " 105.00 205.00 d",  // cross
                      " 100.00 205.00 m", " 105.00 195.00 d", "  95.00 195.00 d",
                      " 100.00 205.00 d",  // triup
                      " 100.00 195.00 m", " 105.00 205.00 d", "  95.00 205.00 d",
                      " 100.00 195.00 d",  // trido
                      "  95.00 195.00 m", " 105.00 195.00 d", " 105.00 205.00 d",
                      "  95.00 205.00 d", "  95.00 195.00 d",  // square
                  }));
}

}  // namespace
