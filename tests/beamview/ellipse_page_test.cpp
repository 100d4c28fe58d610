// The ellipse pages of the PostScript twins in KELVA.PS, line by line where
// the frames fix them and rendered by Ghostscript, and the differences of the
// window frame, drawn through a recording pen.
#include "beamview/ellipses/ellipse_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "beamview/ellipses/ellipse_frame.h"
#include "beamview/ellipses/ellipse_scale.h"
#include "beamview/ellipses/ellipse_style.h"
#include "recording_pen.h"
#include "tests/graphics/ps_page.h"
#include "work_dir.h"

namespace {

using namespace beamview;
using plotfiles::ElementTableFile;

const std::vector<std::string> kOpening = graphics_test::page_opening("  70.0  40.0 translate");
const std::string kGreen = " st 0.0 1.0 0.0 c st";
const std::string kRed = " st 1.0 0.0 0.0 c st";
const std::string kBlack = " st 0.0 0.0 0.0 c st";

// One element of each viewer's columns: x 2.0 and y 4.9 (full scales 2.1
// and 5.0), angles 1.0 and 0.3.
ElementTableFile table_of(int elements = 1) {
  ElementTableFile t;
  t.header.DIM1 = "m ";
  t.header.DIM2 = "mm";
  t.header.DIM3 = "% ";
  t.header.DELP = 0.5f;
  t.header.INDMAX = elements;
  t.elements.resize(static_cast<std::size_t>(elements));
  t.longitudinal.resize(static_cast<std::size_t>(elements));
  t.cross_plane.resize(static_cast<std::size_t>(elements));
  for (auto& e : t.elements) {
    e.XMAX = 2.0f;
    e.PXMAX = 1.0f;
    e.YMAX = 4.9f;
    e.PYMAX = 0.3f;
    e.R34 = 0.5f;
    e.D = 1.2f;
    e.DP = -0.4f;
    e.Z = 1.5f;
    e.LABEL = "Q1";
  }
  for (auto& l : t.longitudinal) l = {2.0f, 4.9f, 0.5f};
  t.DIM7 = "MM";
  return t;
}

EllipsePage page_of(int frames, std::array<std::int32_t, 4> elements) {
  EllipsePage page;
  page.NNR = frames;
  page.NRJ = elements;
  return page;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A text record: the position's fields, then the 80 characters of the line
// with its parentheses escaped.
std::string text_record(const std::string& position, const std::string& text) {
  std::string escaped;
  for (char c : text + std::string(80 - text.size(), ' ')) {
    if (c == '(' || c == ')') escaped += '\\';
    escaped += c;
  }
  return position + " m (" + escaped + ") s st";
}

// Moves (or draws) at this y, with x in [low, high): their x values.
std::vector<double> xs_at(const std::vector<std::string>& lines, const std::string& y,
                          const std::string& op, double low, double high) {
  std::vector<double> xs;
  for (const std::string& line : lines) {
    if (line.size() != 16 || line.substr(7, 7) != y || line.substr(14) != " " + op) continue;
    const double x = std::stod(line.substr(0, 7));
    if (x >= low && x < high) xs.push_back(x);
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}
// Moves at this x, with y in [low, high): their y values.
std::vector<double> ys_at(const std::vector<std::string>& lines, const std::string& x, double low,
                          double high) {
  std::vector<double> ys;
  for (const std::string& line : lines) {
    if (line.size() != 16 || line.substr(0, 7) != x || line.substr(14) != " m") continue;
    const double y = std::stod(line.substr(7, 7));
    if (y >= low && y < high) ys.push_back(y);
  }
  std::sort(ys.begin(), ys.end());
  return ys;
}

// Ticks on both sides of the centre, `step` apart; none at the centre.
void expect_even_steps(const std::vector<double>& at, double step, std::size_t count) {
  ASSERT_EQ(at.size(), count);
  for (std::size_t i = 1; i < at.size(); ++i) {
    const double gap = i == count / 2 ? 2 * step : step;
    EXPECT_NEAR(at[i] - at[i - 1], gap, 0.011) << i;
  }
}

class EllipsePageTest : public ::testing::Test {
 protected:
  std::vector<std::string> write(const EllipseViewer& viewer, const ElementTableFile& table,
                                 const EllipsePage& page, float factor, int font, int colour) {
    write_ellipse_page(viewer, table, page, factor, factor, font, colour);
    EXPECT_EQ(graphics_test::render_problems("KELVA.PS"), "");
    return lines_of(dir_.read("KELVA.PS"));
  }

  suite_test::CurrentWorkDir dir_;
};

TEST_F(EllipsePageTest, OneTransverseFrame) {
  const auto lines = write(kTransverseViewer, table_of(), page_of(1, {1, 0, 0, 0}), 1.0f, 3, 1);
  std::vector<std::string> head = kOpening;
  head.insert(head.end(), {" st 2.00 w st", " /Courier findfont 15.0 scalefont setfont", kGreen,
                           " 281.90 204.75 m"});  // the ellipse starts 190.5 units right
  ASSERT_GE(lines.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 16), head);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), kRed), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), kGreen), 1);

  // XMAX 2.0: full scale 2.1, four ticks each side 47.62 units apart (x 0.64).
  const auto left_ticks = xs_at(lines, " 202.86", "m", 0, 320);
  expect_even_steps(left_ticks, 47.619 * 0.64, 8);
  EXPECT_NEAR(left_ticks.front(), (250 - 190.476) * 0.64, 0.006);
  // PXMAX 1.0: full scale 1.1, ticks 36.36 apart (y 0.63), five each side.
  expect_even_steps(ys_at(lines, " 158.08", 0, 400), 36.364 * 0.63, 10);
  // YMAX 4.9: full scale 5.0, five ticks each side 40.0 apart.
  expect_even_steps(xs_at(lines, " 202.86", "m", 320, 700), 40.0 * 0.64, 10);

  const std::vector<std::string> texts = {
      text_record("  32.00 406.35", "LWX=   0.00 m "),
      text_record(" 352.00 406.35", "LWY=  -8.17 m "),
      text_record("  32.00 384.30", "CHX=    0.0 Deg ( 0.0000)"),
      text_record(" 352.00 384.30", "CHY=   30.0 Deg ( 0.5000)"),
      text_record("  32.00 362.25", "Horz Emit=  2.00 * Pi mmmr"),
      text_record(" 352.00 362.25", "Vert Emit=  1.27 * Pi mmmr"),
      text_record("  32.00  59.85", "Xmax=  2.1 mm  X'max=  1.1 mr"),
      text_record(" 352.00  59.85", "Ymax=  5.0 mm  Y'max=  0.4 mr"),
      text_record("  32.00  37.80", "D=     0.6 mm  D'=    -0.2 mr"),
      text_record("  32.00  15.75", "z=   1.500 m   Q1"),
      " st showpage",
  };
  const std::vector<std::string> tail(lines.end() - 12, lines.end());
  EXPECT_EQ(tail.front(), kBlack);
  EXPECT_EQ(std::vector<std::string>(tail.begin() + 1, tail.end()), texts);
  // The axis names in red, before the texts.
  const std::vector<std::string> names(lines.end() - 16, lines.end() - 12);
  EXPECT_EQ(names,
            (std::vector<std::string>{" 163.20 337.05 m (X') s st", " 483.20 337.05 m (Y') s st",
                                      " 291.20 204.75 m (X) s st", " 611.20 204.75 m (Y) s st"}));
}

// Three frames at half scale: line width 1.0 and, for the window font 1 of
// the default window at half scale, text size 7.0; the frames in slots 1
// to 3 and no colour at all on a black page.
TEST_F(EllipsePageTest, ThreeFramesAtHalfScaleOnABlackPage) {
  ASSERT_EQ(ifontsize(0.5f * 0.8f), 1);
  const auto lines = write(kTransverseViewer, table_of(3), page_of(3, {3, 2, 1, 0}), 0.5f, 1, 0);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12), kOpening);
  EXPECT_EQ(lines[12], " st 1.00 w st");
  EXPECT_EQ(lines[13], " /Courier findfont  7.0 scalefont setfont");
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.ends_with(" c st"); }),
            0);
  std::vector<std::string> z_lines;
  for (const auto& line : lines) {
    if (line.find("(z=") != std::string::npos) z_lines.push_back(line.substr(0, 14));
  }
  // Slots 1, 2 and 3: (250, 1100), (1270, 1100), (250, 325) at half scale.
  EXPECT_EQ(z_lines,
            (std::vector<std::string>{"  16.00 252.00", " 342.40 252.00", "  16.00   7.88"}));
}

// (dl,dp/p): four frames at (250, 1100), (760, 1100), (250, 325), (760, 325)
// at half scale, the right-hand ones ending at 480 of the window's 500 units.
TEST_F(EllipsePageTest, FourLongitudinalFrames) {
  const auto lines = write(kLongitudinalViewer, table_of(4), page_of(4, {4, 3, 2, 1}), 0.5f, 1, 1);
  struct Axis {
    std::string from, to;
  };
  const Axis horizontal_axes[] = {
      {"  16.00 346.50 m", " 144.00 346.50 d"},
      {" 179.20 346.50 m", " 307.20 346.50 d"},
      {"  16.00 102.38 m", " 144.00 102.38 d"},
      {" 179.20 102.38 m", " 307.20 102.38 d"},
  };
  for (const Axis& a : horizontal_axes) {
    const auto at = std::find(lines.begin(), lines.end(), a.from);
    ASSERT_NE(at, lines.end()) << a.from;
  }
  for (const Axis& a : {horizontal_axes[1], horizontal_axes[3]}) {
    const auto at = std::find(lines.begin(), lines.end(), a.from);
    EXPECT_EQ(*(at + 1), a.to);
  }
  // The last frame, slot 4; the page shows DIM7 "MM" as "mm".
  const std::vector<std::string> last(lines.end() - 6, lines.end() - 1);
  EXPECT_EQ(last, (std::vector<std::string>{
                      kBlack,
                      text_record(" 179.20 192.15", "Chi=   30.0 Deg ( 0.5000)"),
                      text_record(" 179.20 181.12", "Emit=  8.49 * Pi mm% "),
                      text_record(" 179.20  29.92", "dlmax=  2.1 mm  (dp/p)max=  5.0 % "),
                      text_record(" 179.20   7.88", "z=   1.500 m   Q1"),
                  }));
}

// (x,y) and (x',y') with XMAX 2.0 and YMAX 4.9: the left box's horizontal
// axis ticks 47.62 apart, its vertical axis 40.0 apart.
TEST_F(EllipsePageTest, CrossPlaneFrame) {
  ElementTableFile table = table_of();
  table.cross_plane[0] = {0.0f, -0.25f};
  const auto lines = write(kCrossPlaneViewer, table, page_of(1, {1, 0, 0, 0}), 1.0f, 3, 1);
  expect_even_steps(xs_at(lines, " 202.86", "m", 0, 320), 47.619 * 0.64, 8);
  expect_even_steps(ys_at(lines, " 158.08", 0, 400), 40.0 * 0.63, 10);
  // The right box: x' full scale 1.1, y' 0.4.
  expect_even_steps(xs_at(lines, " 202.86", "m", 320, 700), 36.364 * 0.64, 10);
  expect_even_steps(ys_at(lines, " 478.08", 0, 400), 50.0 * 0.63, 8);
  const std::vector<std::string> texts(lines.end() - 8, lines.end() - 1);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       text_record("  32.00 384.30", "Chi1=    0.0 Deg ( 0.0000)"),
                       text_record(" 352.00 384.30", "Chi2=  -14.5 Deg (-0.2500)"),
                       text_record("  32.00 362.25", "Eps1=  9.80 * Pi mmmm"),
                       text_record(" 352.00 362.25", "Eps2=     0.29 * Pi mrmr"),
                       text_record("  32.00  59.85", "Xmax=  2.1 mm  Ymax=  5.0 mm"),
                       text_record(" 352.00  59.85", "X'max=  1.1 mr  Y'max=  0.4 mr"),
                       text_record("  32.00  15.75", "z=   1.500 m   Q1"),
                   }));
  const std::vector<std::string> names(lines.end() - 13, lines.end() - 9);
  EXPECT_EQ(names,
            (std::vector<std::string>{" 291.20 204.75 m (X) s st", " 163.20 337.05 m (Y) s st",
                                      " 611.20 204.75 m (X') s st", " 483.20 337.05 m (Y') s st"}));
}

// Values at the edges: no angle spread, a transverse unit of cm, a full
// scale too wide for its field.
TEST_F(EllipsePageTest, EdgeValuesInTheTextLines) {
  ElementTableFile table = table_of();
  table.header.DIM2 = "cm";
  auto& e = table.elements[0];
  e.PXMAX = 0.0f;
  e.R12X = 0.0f;
  e.YMAX = 1000.0f;
  const auto lines = write(kTransverseViewer, table, page_of(1, {1, 0, 0, 0}), 1.0f, 3, 1);
  auto has = [&](const std::string& record) {
    return std::find(lines.begin(), lines.end(), record) != lines.end();
  };
  EXPECT_TRUE(has(text_record("  32.00 406.35", "LWX=  99.00 m ")));
  EXPECT_TRUE(has(text_record("  32.00 384.30", "CHX=    0.0 Deg ( 0.0000)")));
  EXPECT_TRUE(has(text_record("  32.00  59.85", "Xmax=  2.1 cm  X'max=  0.1 mr")));
  EXPECT_TRUE(has(text_record(" 352.00  59.85", "Ymax=***** cm  Y'max=  0.4 mr")));
}

// Correlations beyond -1..1, negative maxima and values that are not numbers
// give the page of the nearest sound values, with numbers in every field.
TEST_F(EllipsePageTest, BadValuesGiveADefinedPage) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ElementTableFile sound = table_of();
  sound.elements[0].R12X = 1.0f;
  sound.elements[0].R34 = -1.0f;
  sound.elements[0].PYMAX = 0.0f;
  const auto expected = write(kTransverseViewer, sound, page_of(1, {1, 0, 0, 0}), 1.0f, 3, 1);

  ElementTableFile bad = table_of();
  auto& e = bad.elements[0];
  e.R12X = 1.5f;
  e.R34 = -3.0f;
  e.XMAX = -2.0f;
  e.PXMAX = -1.0f;
  e.YMAX = -4.9f;
  e.PYMAX = nan;
  EXPECT_EQ(write(kTransverseViewer, bad, page_of(1, {1, 0, 0, 0}), 1.0f, 3, 1), expected);

  e.XMAX = nan;
  e.R12X = nan;
  e.D = nan;
  const auto lines = write(kTransverseViewer, bad, page_of(1, {1, 0, 0, 0}), 1.0f, 3, 1);
  for (const auto& line : lines) {
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
  }
}

TEST_F(EllipsePageTest, PageWithoutSelectionHasNoFrames) {
  const auto lines = write(kTransverseViewer, table_of(), page_of(1, {0, 0, 0, 0}), 1.0f, 3, 1);
  std::vector<std::string> expected = kOpening;
  expected.insert(expected.end(),
                  {" st 2.00 w st", " /Courier findfont 15.0 scalefont setfont", " st showpage"});
  EXPECT_EQ(lines, expected);
}

// The window frame: its texts start 30 units left of the box, a move to
// (0, 0) ends the ticks, and everything is at the window's scale.
TEST(EllipseWindowFrame, TextsLeftOfTheBoxAndTheClosingMove) {
  const ElementTableFile table = table_of();
  const EllipseStyle style = ellipse_window_style(0.8f, 0.842f, 3);
  suite_test::RecordingPen pen;
  draw_ellipse_frame(pen, style, frame_place(kTransverseViewer.OFFX, 1, 1),
                     kTransverseViewer.frame(table, 1, style));
  const auto& c = pen.calls;
  ASSERT_EQ(c.front(), "colour 3");
  EXPECT_EQ(c[1], "move 352.38 273.65");  // (440.48, 325) at 0.8 and 0.842
  const auto red = std::find(c.begin(), c.end(), "colour 2");
  const auto white = std::find(c.begin(), c.end(), "colour 1");
  ASSERT_NE(white, c.end());
  EXPECT_EQ(*(white - 5), "move 0.00 0.00");
  EXPECT_EQ(*(white - 4), "text 204.00 450.47 X'");
  EXPECT_EQ(*(white + 1), "text 16.00 543.09 LWX=   0.00 m");
  EXPECT_EQ(*(white + 10), "text 16.00 21.05 z=   1.500 m   Q1");
  EXPECT_EQ(white + 11, c.end());
  // 4 axes and the ticks: 8 and 10 on the left box, 10 and 8 on the right.
  EXPECT_EQ(white - red - 1, 2 * (4 + 8 + 10 + 10 + 8) + 1 + 4);
}

// The (dl,dp/p) window shows DIM7 as read; only the page writes "mm".
TEST(EllipseWindowFrame, LongitudinalUnitAsRead) {
  const ElementTableFile table = table_of();
  const auto window = kLongitudinalViewer.frame(table, 1, ellipse_window_style(0.8f, 0.842f, 3));
  const auto paper = kLongitudinalViewer.frame(table, 1, ellipse_paper_style(1.0f, 1.0f, 3));
  EXPECT_EQ(window.lines[1].text.trimmed(), "Emit=  8.49 * Pi MM%");
  EXPECT_EQ(paper.lines[1].text.trimmed(), "Emit=  8.49 * Pi mm%");
}

}  // namespace
