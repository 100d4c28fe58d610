// The beam-line plot on the PostScript page (displaps), line by line, from
// small hand-made plot files: frame, axis ticks, apertures, slit jaws,
// labels with their spacing rule, markers, and the display selections.
// Every page is also rendered by Ghostscript.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "beamview/display/picture.h"
#include "plot_fixture.h"
#include "tests/graphics/ps_page.h"
#include "work_dir.h"

namespace {

using namespace beamview_test;

class PaperPlot : public ::testing::Test {
 protected:
  void TearDown() override {
    if (dir_.exists("KELVA.PS")) {
      EXPECT_EQ(graphics_test::render_problems("KELVA.PS"), "");
    }
  }

  Lines page(std::int32_t icolor = 1) {
    fixture_.write();
    beamview::displaps(0, beamview::SecondOrderCodes(), {.icolor = icolor});
    return file_lines("KELVA.PS");
  }

  // The lines from the first that equals `first` up to the pen's rest.
  Lines section(std::string_view first) { return lines_from(page(), first, kEnd); }

  suite_test::CurrentWorkDir dir_;
  PlotFixture fixture_;
};

::testing::AssertionResult has_line(const Lines& lines, const std::string& line) {
  if (std::find(lines.begin(), lines.end(), line) != lines.end()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "no line [" << line << "]";
}

// The x of each upper half of a metre tick (y 355, page 223.65), in plot
// units.
std::vector<double> metre_ticks(const Lines& axis) {
  std::vector<double> xs;
  for (const std::string& line : axis) {
    if (line.size() == 16 && line.substr(7) == " 223.65 d") {
      xs.push_back(std::round(std::atof(line.substr(0, 7).c_str()) / 0.64 * 10.0) / 10.0);
    }
  }
  return xs;
}

std::vector<double> every(double from, double to, double step) {
  std::vector<double> xs;
  for (double x = from; x <= to + 1e-9; x += step) xs.push_back(std::round(x * 10.0) / 10.0);
  return xs;
}

TEST_F(PaperPlot, FrameEdgesInTenSegmentsWithTheirTicks) {
  const Lines lines = page();
  Lines expected = graphics_test::page_opening("  85.0  40.0 translate");
  expected.insert(expected.end(), {
                                      kBlack,
                                      " /Courier findfont 10.0 scalefont setfont",
                                      kWide,  // the frame's width
                                      " 640.00   0.00 m",
                                  });
  const std::vector<std::string> ys = {"  44.10", "  88.20", " 132.30", " 176.40", " 220.50",
                                       " 264.60", " 308.70", " 352.80", " 396.90", " 441.00"};
  for (const std::string& y : ys) {
    expected.insert(expected.end(),
                    {" 640.00" + y + " d", " 636.80" + y + " d", " 640.00" + y + " m"});
  }
  for (const char* x : {" 576.00", " 512.00", " 448.00", " 384.00", " 320.00", " 256.00", " 192.00",
                        " 128.00", "  64.00", "   0.00"}) {
    expected.push_back(std::string(x) + " 441.00 d");
  }
  for (std::size_t k = ys.size() - 1; k-- > 0;) {
    expected.insert(expected.end(),
                    {"   0.00" + ys[k] + " d", "   3.20" + ys[k] + " d", "   0.00" + ys[k] + " m"});
  }
  expected.insert(expected.end(), {"   0.00   0.00 d", "   3.20   0.00 d", "   0.00   0.00 m"});
  for (const char* x : {"  64.00", " 128.00", " 192.00", " 256.00", " 320.00", " 384.00", " 448.00",
                        " 512.00", " 576.00", " 640.00"}) {
    expected.push_back(std::string(x) + "   0.00 d");
  }
  expected.push_back(kThin);
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
}

TEST_F(PaperPlot, AxisRunsRightToLeftWithWholeTicksAtTheMetreMarks) {
  fixture_.zmin = 2.5f;
  fixture_.zmax = 6.5f;
  fixture_.selection = std::nullopt;  // frame, axis and title only
  const Lines expected = {
      kThin,
      // the half tick at the right edge, then from mark to mark: 6, 5, 4, 3 m
      " 640.00 217.35 m",
      " 640.00 220.50 d",
      " 560.00 220.50 d",
      " 560.00 223.65 d",
      " 560.00 217.35 m",
      " 560.00 220.50 d",
      " 400.00 220.50 d",
      " 400.00 223.65 d",
      " 400.00 217.35 m",
      " 400.00 220.50 d",
      " 240.00 220.50 d",
      " 240.00 223.65 d",
      " 240.00 217.35 m",
      " 240.00 220.50 d",
      "  80.00 220.50 d",
      "  80.00 223.65 d",
      "  80.00 217.35 m",
      "  80.00 220.50 d",
      "   0.00 220.50 d",
  };
  EXPECT_EQ(section(kThin), expected);
}

TEST_F(PaperPlot, MetreTickStepsFollowTheRange) {
  struct Case {
    float zmin, zmax;
    std::vector<double> ticks;  // plot units, right to left
  };
  const std::vector<Case> cases = {
      {0.0f, 50.0f, every(40.0, 1000.0, 40.0)},   // 50 m: every 2 m
      {0.0f, 51.0f, every(98.04, 980.4, 98.04)},  // 51 m: every 5 m
      {2.5f, 12.5f, every(50.0, 950.0, 100.0)},   // 3 to 12 m
      {-2.5f, 7.5f, every(150.0, 950.0, 100.0)},  // the first mark at -1 m
      {0.0f, 250.0f, every(80.0, 960.0, 80.0)},   // above 200 m: every 20 m
      {5.0f, 5.0f, {}},                           // no range: no marks
      {6.0f, 5.0f, {}},
  };
  for (const Case& c : cases) {
    fixture_.zmin = c.zmin;
    fixture_.zmax = c.zmax;
    fixture_.selection = std::nullopt;
    std::vector<double> ticks = metre_ticks(section(kThin));
    std::reverse(ticks.begin(), ticks.end());
    ASSERT_EQ(ticks.size(), c.ticks.size()) << c.zmin << " " << c.zmax;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      EXPECT_NEAR(ticks[i], c.ticks[i], 0.05) << c.zmin << " " << c.zmax << " tick " << i;
    }
    EXPECT_EQ(graphics_test::render_problems("KELVA.PS"), "");
  }
}

TEST_F(PaperPlot, TitleAndHeaderReachThePageEscaped) {
  fixture_.title = "LINE (A) \\ B";
  fixture_.iyueb = 730;
  const Lines lines = page();
  EXPECT_TRUE(
      has_line(lines, "   0.00 459.90 m (LINE \\(A\\) \\\\ B" + std::string(78, ' ') + ") s st"));
  EXPECT_TRUE(
      has_line(lines,
               "   0.00 444.15 m ( Zmin=  0.00 m  Zmax= 50.00 m  Xmax= 10.0 mm Ymax= 10.0 mm "
               "Ap * 1.00 3-Jun-93  12:34:56   ) s st"));
}

TEST_F(PaperPlot, UnreadableDriftHeaderLeavesFrameAxisAndTitleOnly) {
  fixture_.selection = std::nullopt;
  fixture_.iyueb = 730;
  fixture_.boxes = {{500.0f, 400.0f, 300.0f, 400.0f}};
  const Lines lines = page();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3],
            "   0.00 459.90 m (FIXTURE LINE" + std::string(78, ' ') + ") s st");
  EXPECT_EQ(lines[lines.size() - 2], kEnd);
  EXPECT_EQ(lines.back(), " st showpage");
}

TEST_F(PaperPlot, TouchingAperturesShareOneLine) {
  // Four touching elements from 100 to 500, brackets (icomp 0).
  fixture_.boxes = {{200.0f, 100.0f, 300.0f, 400.0f},
                    {300.0f, 200.0f, 300.0f, 400.0f},
                    {400.0f, 300.0f, 300.0f, 400.0f},
                    {500.0f, 400.0f, 300.0f, 400.0f}};
  const Lines expected = {
      kWide,
      // upper pass, backward: the last element in full, two lines, the first in full
      kRed,
      " 320.00 267.75 m",
      " 320.00 252.00 d",
      " 256.00 252.00 d",
      " 256.00 267.75 d",
      kRed,
      " 256.00 252.00 m",
      " 192.00 252.00 d",
      kRed,
      " 192.00 252.00 m",
      " 128.00 252.00 d",
      kRed,
      " 128.00 267.75 m",
      " 128.00 252.00 d",
      "  64.00 252.00 d",
      "  64.00 267.75 d",
      // lower pass, forward
      kRed,
      "  64.00 173.25 m",
      "  64.00 189.00 d",
      " 128.00 189.00 d",
      " 128.00 173.25 d",
      kRed,
      " 128.00 189.00 m",
      " 192.00 189.00 d",
      kRed,
      " 192.00 189.00 m",
      " 256.00 189.00 d",
      kRed,
      " 256.00 173.25 m",
      " 256.00 189.00 d",
      " 320.00 189.00 d",
      " 320.00 173.25 d",
      kThin,
  };
  EXPECT_EQ(lines_from(page(), kWide, kBlack, 2), expected);
}

TEST_F(PaperPlot, BoxesFromTheAxisLeaveOutLinesAtTheFrameAndBendsTakeTheirInk) {
  fixture_.icomp = 1;                                  // boxes from the axis
  fixture_.boxes = {{200.0f, 100.0f, 25.0f, 400.0f},   // a bend: lower line 25
                    {300.0f, 200.0f, 300.0f, 700.0f},  // upper line at the frame: no upper box
                    {500.0f, 400.0f, 0.0f, 450.0f}};   // lower line 0: no lower box
  const Lines expected = {
      kWide,
      kRed,
      " 320.00 220.50 m",
      " 320.00 283.50 d",
      " 256.00 283.50 d",
      " 256.00 220.50 d",
      kCyan,
      " 128.00 220.50 m",
      " 128.00 252.00 d",
      "  64.00 252.00 d",
      "  64.00 220.50 d",
      kCyan,
      "  64.00 220.50 m",
      "  64.00  15.75 d",
      " 128.00  15.75 d",
      " 128.00 220.50 d",
      kRed,
      " 128.00 220.50 m",
      " 128.00 189.00 d",
      " 192.00 189.00 d",
      " 192.00 220.50 d",
      kThin,
  };
  EXPECT_EQ(lines_from(page(), kWide, kBlack, 2), expected);
}

TEST_F(PaperPlot, SlitJawsOnePassPerSide) {
  fixture_.jaws = std::vector<pf::SlitJawRecord>{
      {100.0f, 300.0f, 400.0f}, {200.0f, 0.0f, 1000.0f}, {300.0f, 250.0f, 1000.0f}};
  const Lines expected = {
      kWide,  // no apertures
      kBlack,
      // lower jaws backward (the pen direction is set to 0 here): at 300, then at 100
      " 192.00 138.60 m",
      " 192.00 157.50 d",
      " 190.72 154.98 m",
      " 192.00 157.50 d",
      " 193.28 154.98 d",
      "  64.00 170.10 m",
      "  64.00 189.00 d",
      "  62.72 186.48 m",
      "  64.00 189.00 d",
      "  65.28 186.48 d",
      // upper jaws forward: only the first has one
      "  64.00 270.90 m",
      "  64.00 252.00 d",
      "  62.72 254.52 m",
      "  64.00 252.00 d",
      "  65.28 254.52 d",
  };
  EXPECT_EQ(lines_from(page(), kWide, kThin, 2), expected);
}

// Once FOR008.DAT has a slit section, the jaws' ink comes even without a
// jaw, and the slit labels are drawn in it, not in the last aperture's.
TEST_F(PaperPlot, SlitLabelsTakeTheJawsInkWithoutJaws) {
  fixture_.boxes = {{200.0f, 100.0f, 300.0f, 400.0f}};
  fixture_.jaws.emplace();
  fixture_.slit_labels = std::vector<SlitLabel>{{300.0f, "S1"}};
  const Lines expected = {
      kWide,
      kRed,
      " 128.00 267.75 m",
      " 128.00 252.00 d",
      "  64.00 252.00 d",
      "  64.00 267.75 d",
      kRed,
      "  64.00 173.25 m",
      "  64.00 189.00 d",
      " 128.00 189.00 d",
      " 128.00 173.25 d",
      kBlack,  // the jaws' ink
      kThin,
      " 189.76  31.50 m (S) s st",
      " 189.76  22.05 m (1) s st",
      " 189.76  12.60 m ( ) s st",
      " 189.76   3.15 m ( ) s st",
      kBlack,  // the current run's ink; it has no curve file
  };
  EXPECT_EQ(lines_from(page(), kWide, kEnd, 2), expected);
}

// Every pass turns the pen direction after its list, an empty one too,
// unless its step draws only when the list has entries (magnet labels,
// steerers).  The envelope curves that follow on paper show it: backward
// from the last sample, or forward from the first.  Slit sections, once
// met, stay met, so the cases that meet them come last.
TEST_F(PaperPlot, EmptyPassesTurnThePenDirection) {
  write_flat_run("FOR007.DAT", 300.0f);
  const std::string backward = " 640.00 189.00 m";
  const std::string forward = "   0.00 189.00 m";
  struct Case {
    std::string_view name;
    pf::DriftLabelFlagRecord selection;
    bool slit_sections;
    std::string first_move;
  };
  const Case cases[] = {
      {"no pass after the jaws", {0, 0}, false, backward},
      {"no drift marker", {1, 0}, false, forward},
      {"no steerer", {0, 1}, false, backward},
      {"no slit label", {0, 0}, true, forward},
      {"no slit label, no drift marker", {1, 0}, true, backward},
  };
  for (const Case& c : cases) {
    fixture_.selection = c.selection;
    if (c.slit_sections) fixture_.slit_labels.emplace();
    const Lines lines = page();
    const auto envelope_width = std::find(lines.rbegin(), lines.rend(), kWide);
    ASSERT_NE(envelope_width, lines.rend()) << c.name;
    EXPECT_EQ(*std::prev(envelope_width), c.first_move) << c.name;
  }
}

// The characters of a label column as text records, top down or bottom up.
Lines column(const std::string& x, const std::string& text, const std::vector<std::string>& ys,
             bool down) {
  Lines lines;
  for (std::size_t k = 0; k < ys.size(); ++k) {
    const std::size_t j = down ? k : ys.size() - 1 - k;
    lines.push_back(x + ys[j] + " m (" + text.substr(j, 1) + ") s st");
  }
  return lines;
}

Lines joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const std::vector<std::string> kMagnetLabelY = {" 431.55", " 422.10", " 412.65", " 403.20"};

TEST_F(PaperPlot, LabelsKeepTheirDistanceAndAreDrawnInPairs) {
  for (int i = 0; i < 7; ++i) {
    fixture_.labels.push_back(label_line(100.0f + 2.0f * static_cast<float>(i),
                                         "L" + std::to_string(i + 1), "   1.00000"));
  }
  fixture_.labels.push_back(label_line(200.0f, "L8", "   1.00000"));
  // Kept at 92.5 (moved left), 102.5, 112.5, 122.5, 132.5 and 196.5; the
  // sixth and seventh are dropped.  The pass runs backward in pairs.
  const Lines expected = joined({
      {kThin, kRed},
      column(" 125.76", "L8  ", kMagnetLabelY, true),
      {kRed},
      column("  84.80", "L5  ", kMagnetLabelY, false),
      {kRed},
      column("  78.40", "L4  ", kMagnetLabelY, true),
      {kRed},
      column("  72.00", "L3  ", kMagnetLabelY, false),
      {kRed},
      column("  65.60", "L2  ", kMagnetLabelY, true),
      {kRed},
      column("  59.20", "L1  ", kMagnetLabelY, false),
      {kBlack, kBlack},  // back to colour 1; the curves' colour
  });
  EXPECT_EQ(lines_from(page(), kThin, kEnd, 2), expected);
}

TEST_F(PaperPlot, ValueCharactersWithoutLabelsAndDriftMarkersForSelectionThree) {
  fixture_.selection = pf::DriftLabelFlagRecord{3, 0};
  fixture_.ispez2 = 1;
  fixture_.labels = {label_line(500.0f, "Q1", "   1.23451")};  // a bend: flag 1
  fixture_.drifts = {{300.0f, "D1"}};
  const Lines expected = joined({
      {kThin, kCyan},
      column(" 317.76", "  1.234",
             {"  78.75", "  69.30", "  59.85", "  52.29", "  40.95", "  31.50", "  22.05"}, true),
      {kBlack, kBlue},
      column(" 189.44", "D1  ", {" 393.75", " 384.30", " 374.85", " 365.40"}, true),
      {" 192.00 362.25 m", " 192.00 220.50 d", kBlack},
  });
  const Lines lines = page();
  EXPECT_EQ(lines_from(lines, kThin, kEnd, 2), expected);
  for (const std::string& line : lines) EXPECT_EQ(line.find("Zmin="), std::string::npos);
}

TEST_F(PaperPlot, DriftMarkersAboveAndSteerersBelowTheAxis) {
  fixture_.selection = pf::DriftLabelFlagRecord{1, 1};
  fixture_.drifts = {{300.0f, "D1"}, {400.0f, "S1"}, {600.0f, "D2"}};
  const std::vector<std::string> drift_y = {" 393.75", " 384.30", " 374.85", " 365.40"};
  const Lines expected = joined({
      {kThin, kBlue},
      column(" 381.44", "D2  ", drift_y, true),
      {" 384.00 362.25 m", " 384.00 220.50 d", " 192.00 220.50 m", " 192.00 362.25 d"},
      column(" 189.44", "D1  ", drift_y, false),
      {kGreen, " 256.00 220.50 m", " 256.00  78.75 d"},
      column(" 253.44", "S1  ", {"  69.30", "  59.85", "  50.40", "  40.95"}, true),
      {kBlack},
  });
  EXPECT_EQ(lines_from(page(), kThin, kEnd, 2), expected);
}

TEST_F(PaperPlot, NegativeSteererModeLeavesOutDriftRecordsOfSteerers) {
  fixture_.selection = pf::DriftLabelFlagRecord{1, -1};
  fixture_.drifts = {{300.0f, "D1"}, {400.0f, "S1"}};
  const Lines expected = joined({
      {kThin, kBlue},
      column(" 189.44", "D1  ", {" 393.75", " 384.30", " 374.85", " 365.40"}, true),
      {" 192.00 362.25 m", " 192.00 220.50 d", kBlack},
  });
  EXPECT_EQ(lines_from(page(), kThin, kEnd, 2), expected);
}

TEST_F(PaperPlot, MeasurementKindsOnPaperNeedTheirFlagAtOne) {
  fixture_.flags = {1, 2, 0};
  fixture_.markers = {{1, 500, 200}, {2, 600, 400}, {3, 700, 350}};
  const Lines expected = {
      kThin, kBlack, " 317.44 126.00 m", " 322.56 126.00 d", " 320.00 126.00 m", " 320.00 120.96 d",
      kBlack};
  EXPECT_EQ(lines_from(page(), kThin, kEnd, 2), expected);

  fixture_.flags = {1, -1, 0};  // adding up to 0: no markers at all
  EXPECT_EQ(lines_from(page(), kThin, kEnd, 2), (Lines{kThin, kBlack}));
}

TEST_F(PaperPlot, ListsKeepTheirFirstEntriesAndDropTheRest) {
  fixture_.selection = pf::DriftLabelFlagRecord{1, 0};
  fixture_.flags = {1, 0, 0};
  for (int i = 0; i < 1002; ++i) {
    const float z = static_cast<float>(i) * 0.9f;
    fixture_.boxes.push_back({z + 0.5f, z, 300.0f, 400.0f});
  }
  // Slit labels, since magnet labels end at 1500 units.
  fixture_.slit_labels.emplace();
  for (int i = 0; i < 205; ++i) {
    const float p = 20.0f + 10.0f * static_cast<float>(i);
    fixture_.slit_labels->push_back({p, "M"});
    fixture_.drifts.push_back({p, "D"});
    fixture_.markers.push_back({1, i, 200});
  }
  const Lines lines = page();
  const auto count = [&](const Lines& part, std::string_view end) {
    return std::count_if(part.begin(), part.end(),
                         [&](const std::string& line) { return line.ends_with(end); });
  };
  EXPECT_EQ(count(lines_from(lines, kWide, kThin, 2), " c st"), 2 * 1000);
  EXPECT_EQ(count(lines, "(M) s st"), 200);
  EXPECT_EQ(count(lines, "(D) s st"), 200);
  EXPECT_EQ(count(lines, " 126.00 m"), 2 * 100);
}

TEST_F(PaperPlot, MarkerFlagsAddUpBeyondTheirRange) {
  fixture_.flags = {2147483647, 1, 0};  // more than 32 bits can add up to
  fixture_.markers = {{2, 600, 400}};
  EXPECT_EQ(lines_from(page(), kThin, kEnd, 2),
            (Lines{kThin, kBlack, " 381.44 252.00 m", " 386.56 252.00 d", " 384.00 252.00 m",
                   " 384.00 257.04 d", kBlack}));
}

}  // namespace
