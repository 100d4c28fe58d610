// The aperture, plot label and drift label files of a run, and the texts
// that go into them.
#include "plotbuild/plot_files.h"

#include <gtest/gtest.h>

#include "plotbuild/date_time.h"
#include "sample_line.h"

namespace {

// Writes the sample line, display and title, then requires exit 0 with only kWritten printed.
class BuiltPlotFiles : public ::testing::Test {
 protected:
  void run(const std::string& display = kSampleDisplay) {
    sample_line().write();
    write_inputs(display, kSampleTitle);
    const suite_test::ProgramRun r = dir.run("plotbuild");
    ASSERT_EQ(r.status(), 0);
    ASSERT_EQ(r.out, kWritten);
  }
  suite_test::CurrentWorkDir dir;
};

// An aperture box is four big-endian reals: two z values then two transverse values, in plot
// units.
std::string box(float z1, float z2, float x, float y) {
  return be_real(z1) + be_real(z2) + be_real(x) + be_real(y);
}

// FOR008.DAT holds a flag word, one box per aperture element, box(2000, 0, 0, 0) to close the
// boxes, then one three-real record per slit jaw.
TEST_F(BuiltPlotFiles, ApertureFile) {
  run();
  EXPECT_EQ(
      payloads(dir.read("FOR008.DAT")),
      (std::vector<std::string>{be_int(0), box(125, 100, 262.5F, 437.5F), box(400, 300, 25, 437.5F),
                                box(450, 400, 175, 525), box(2000, 0, 0, 0),
                                be_real(500) + be_real(175) + be_real(437.5F)}));
}

// A negative APFAC sets the flag word to 1 and scales by its magnitude.
TEST_F(BuiltPlotFiles, ApertureFileWithBoxesFromTheAxis) {
  // APFAC -2: factor 2; the equad's box just fits the frame.
  run(kSampleDisplay + "APFAC     -2\n");
  const auto p = payloads(dir.read("FOR008.DAT"));
  ASSERT_EQ(p.size(), 6U);
  EXPECT_EQ(p[0], be_int(1));
  EXPECT_EQ(p[1], box(125, 100, 175, 525));
  EXPECT_EQ(p[2], box(400, 300, 25, 525));
  EXPECT_EQ(p[3], box(450, 400, 0, 700));
  EXPECT_EQ(p[5], be_real(500) + be_real(0) + be_real(525));
  // From ZMIN 2.1 the quad starts too early for a box.
  run(kSampleDisplay + "ZMIN      2.1\nZMAX      22.1\n");
  EXPECT_EQ(payloads(dir.read("FOR008.DAT"))[1].substr(8), be_real(25) + be_real(437.5F));
}

// Each case puts one element at 10 m on a 0 to 30 m line, with code 14 declared and ZMAX 20. It
// expects its own boxes before the closing box and its jaw records after it.
TEST(ApertureRules, BendsAndSlitJaws) {
  struct Case {
    std::int32_t TYP;
    std::array<float, 4> XDA;
    std::vector<std::string> boxes;
    std::vector<std::string> jaws;
  };
  const Case cases[] = {
      {4, {2, 1, 0, 0}, {box(500, 400, 25, 437.5F)}, {}},
      {6, {0, 0, 0, 0}, {}, {be_real(500) + be_real(0) + be_real(1000)}},
      {6, {1, 15, 3, 15}, {}, {}},
      {6, {1, 15, 3, 5}, {}, {be_real(500) + be_real(-175) + be_real(525)}},
      {5, {2, 1, 12}, {}, {}},  // X = -70: the box leaves the frame
  };
  for (const Case& c : cases) {
    suite_test::CurrentWorkDir dir;
    TraceFile f;
    f.add(16, "", {5, 2.5F}, 0).add(16, "", {14}, 0).add(3, "", {1}, 0.0F);
    f.add(c.TYP, "X", c.XDA, 10.0F).add(3, "", {1}, 30.0F);
    f.write();
    write_inputs("ZMAX      20\n");
    ASSERT_EQ(dir.run("plotbuild").status(), 0);
    std::vector<std::string> expected{be_int(0)};
    expected.insert(expected.end(), c.boxes.begin(), c.boxes.end());
    expected.push_back(box(2000, 0, 0, 0));
    expected.insert(expected.end(), c.jaws.begin(), c.jaws.end());
    EXPECT_EQ(payloads(dir.read("FOR008.DAT")), expected) << c.TYP << " " << c.XDA[1];
  }
}

TEST_F(BuiltPlotFiles, PlotLabelFile) {
  run();
  const std::string bytes = dir.read("FOR009.DAT");
  // FOR009.DAT is plain text: the 90-character header and title line, each with a newline, then
  // the count lines, label lines, separator and slit line checked below.
  ASSERT_EQ(bytes.size(), 91U * 2 + 11 * 2 + 32 * 3 + 11 + 21);
  const std::string header = bytes.substr(0, 90);
  EXPECT_EQ(header.substr(0, 69),
            " Zmin=  0.00 m  Zmax= 20.00 m  Xmax= 10.0 mm Ymax= 10.0 mm Ap * 1.00 ");
  EXPECT_EQ(header.substr(78, 1), " ");
  EXPECT_EQ(header.substr(87), "   ");
  // The time comes from the clock, so only its shape is checked.
  const std::string time = header.substr(79, 8);
  EXPECT_TRUE(std::isdigit(time[0]) && time[2] == ':' && time[5] == ':') << time;
  EXPECT_EQ(bytes.substr(90), "\nBEAM LINE 1" + std::string(79, ' ') +
                                  "\n       730\n         3\n"
                                  "     112.5      Q1      2.34560\n"
                                  "     350.0      B1      1.23451\n"
                                  "     425.0      E1      0.75000\n"
                                  "    2000.0\n"
                                  "     500.0      S1  \n");
}

// FOR010.DAT holds a record of two integers, then one record per labelled drift: a real z and a
// 4-character label.
TEST_F(BuiltPlotFiles, DriftLabelFile) {
  run();
  EXPECT_EQ(payloads(dir.read("FOR010.DAT")),
            (std::vector<std::string>{be_int(1) + be_int(1), be_real(100) + "D1  ",
                                      be_real(600) + "SD1 "}));
}

TEST_F(BuiltPlotFiles, LabelsNeedTheirElementInRange) {
  // From ZMIN 2.4: Q1's centre lies before ZMIN, D1 ends before it.
  run("ZMIN      2.4\nZMAX      12.4\n");
  const std::string bytes = dir.read("FOR009.DAT");
  EXPECT_EQ(bytes.find("Q1"), std::string::npos);
  EXPECT_NE(bytes.find("B1"), std::string::npos);
  const auto drifts = payloads(dir.read("FOR010.DAT"));
  ASSERT_EQ(drifts.size(), 2U);
  EXPECT_EQ(drifts[1].substr(4), "SD1 ");
  // A labelled drift ending exactly at ZMAX is written.
  run("ZMAX      12\n");
  EXPECT_EQ(payloads(dir.read("FOR010.DAT")).back(), be_real(1000) + "SD1 ");
}

// Slashes become blanks, the *PLOT* marker is removed with its text closed up, and a leading blank
// run is dropped. Text out at column 85 keeps its place.
TEST(TitleCard, SlashesAndMarkerGoAndTheTitleMovesLeft) {
  struct Case {
    std::string card;
    std::string title;
  };
  const Case cases[] = {
      {"/ BEAM LINE 1 *PLOT*/", "BEAM LINE 1"},
      {"   A/B*PLOT*C", "A B      C"},
      {"", ""},
      {std::string(85, ' ') + "TAIL8", std::string(85, ' ') + "TAIL8"},
  };
  for (const Case& c : cases) {
    rec::Text<90> UEBER(c.card);
    plotbuild::clean_title(UEBER);
    EXPECT_EQ(UEBER.view(), rec::Text<90>(c.title).view()) << c.card;
  }
}

TEST(FieldText, FieldWithTheBendFlag) {
  EXPECT_EQ(plotbuild::field_text(1.23456F, "*BEND*").view(), "   1.23451");
  EXPECT_EQ(plotbuild::field_text(1.23456F, "*WIEN*").view(), "   1.23451");
  EXPECT_EQ(plotbuild::field_text(2.34567F, "*QUAD*").view(), "   2.34560");
  // A value too wide for the 10-character field fills it with asterisks.
  EXPECT_EQ(plotbuild::field_text(-1234.5F, "*QUAD*").view(), "*********0");
}

// date_from and time_from cut fixed-width fields from calendar text in the ctime layout, ending
// each with a zero byte. getdat and gettim read the clock, so only the terminator and a colon are
// checked.
TEST(DateTime, TakenFromTheCalendarText) {
  rec::Text<10> DAT;
  rec::Text<9> TIM;
  plotbuild::date_from("Thu Jun  3 12:04:59 1993\n", DAT.span());
  plotbuild::time_from("Thu Jun  3 12:04:59 1993\n", TIM.span());
  EXPECT_EQ(DAT.view(), std::string_view("3-Jun-93 \0", 10));
  EXPECT_EQ(TIM.view(), std::string_view("12:04:59\0", 9));
  plotbuild::date_from("Wed Dec 16 00:00:01 2026\n", DAT.span());
  EXPECT_EQ(DAT.view(), std::string_view("16-Dec-26\0", 10));
  plotbuild::getdat(DAT.span(), 10);
  plotbuild::gettim(TIM.span(), 9);
  EXPECT_EQ(DAT[9], '\0');
  EXPECT_EQ(TIM.view().substr(2, 1), ":");
}

}  // namespace
