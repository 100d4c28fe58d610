// The eight table files of a run on the sample line, byte for byte.
#include <gtest/gtest.h>

#include "sample_line.h"

namespace {

// Turns a string_view into a std::string so that it can begin a chain of + with the be_real
// strings, which a string_view cannot do.
std::string text(std::string_view s) {
  return std::string(s);
}

// Each test gets a new fixture whose dir member is built before SetUp runs. SetUp then writes the
// sample line and its inputs and requires a plotbuild run that ends with status 0 and prints only
// kWritten.
class BuiltTableFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    sample_line().write();
    write_inputs(kSampleDisplay, kSampleTitle);
    const suite_test::ProgramRun r = dir.run("plotbuild");
    ASSERT_EQ(r.status(), 0);
    ASSERT_EQ(r.out, kWritten);
  }
  suite_test::CurrentWorkDir dir;
};

TEST_F(BuiltTableFiles, BeamlineTable) {
  const auto p = payloads(dir.read("FOR003.DAT"));
  // There is one row per beam-line row of the sample, ten in all; the type 16 and fit records give
  // none.
  ASSERT_EQ(p.size(), 10U);
  // The beam row holds z 0, XMAX 2, YMAX 3, D 0.5 and DY 0.75 from the first record's beam values.
  EXPECT_EQ(p[0], "*BEAM*        " + be_real(0) + "m " + be_real(2) + "mm" + be_real(3) + "mm" +
                      be_real(0.5F) + "mm% " + be_real(0.75F) + "mm% ");
  // Row 3 is Q1 at z 2.5 with beam_of_row(3): XMAX 1 + 0.5·3 = 2.5, YMAX 2 + 0.25·3 = 2.75, D 1.5
  // and DY 0.25.
  EXPECT_EQ(p[2], "*QUAD*    Q1  " + be_real(2.5F) + "m " + be_real(2.5F) + "mm" + be_real(2.75F) +
                      "mm" + be_real(1.5F) + "mm% " + be_real(0.25F) + "mm% ");
  EXPECT_EQ(p[9].substr(0, 18), "*DRIFT*   D9  " + be_real(25));
}

TEST_F(BuiltTableFiles, MagnetTable) {
  const auto p = payloads(dir.read("FOR011.DAT"));
  // Only Q1, B1 and E1 appear, in line order. The equad gives its strength in kV/cm where the
  // others use kG.
  ASSERT_EQ(p.size(), 3U);
  EXPECT_EQ(p[0], "*QUAD*    Q1  " + be_real(0.5F) + "m " + be_real(2.5F) + "mm" +
                      be_real(2.34567F) + "kG" + be_real(0) + be_real(0) + "deg ");
  EXPECT_EQ(p[1], "*BEND*    B1  " + be_real(2) + "m " + be_real(2.5F) + "mm" + be_real(1.23456F) +
                      "kG" + be_real(0.5F) + be_real(10) + "deg ");
  EXPECT_EQ(p[2], "*EQUAD*   E1  " + be_real(1) + "m " + be_real(5) + "mm" + be_real(0.75F) +
                      " kV/cm" + be_real(0) + be_real(0) + "deg ");
}

TEST_F(BuiltTableFiles, BeamFiles) {
  // row1 is the first record's XMAX, PXMAX, R12X, YMAX, PYMAX, R34, D and DP, in that order.
  const std::string row1 = be_real(2) + be_real(1) + be_real(-0.5F) + be_real(3) + be_real(1.5F) +
                           be_real(0.25F) + be_real(0.5F) + be_real(0.25F);
  EXPECT_EQ(
      payloads(dir.read("FOR012.DAT")),
      std::vector<std::string>{be_real(0) + row1 + be_real(0.5F) + be_real(0.125F) + "m mm% GeV "});
  EXPECT_EQ(payloads(dir.read("FOR017.DAT")),
            std::vector<std::string>{be_real(2) + be_real(1) + be_real(3) + be_real(1.5F) +
                                     be_real(-0.5F) + be_real(0.25F) + be_real(0.5F) +
                                     be_real(0.25F) + be_real(0.5F) + be_real(0.125F)});
  // Row 10: XMAX 6, YMAX 4.5, D 5, X0 1.25, Y0 -0.125.
  EXPECT_EQ(payloads(dir.read("FOR016.DAT")),
            std::vector<std::string>{be_real(6) + be_real(1) + be_real(4.5F) + be_real(0.5F) +
                                     be_real(0.125F) + be_real(0.5F) + be_real(0) + be_real(0) +
                                     be_real(5) + be_real(0.125F) + be_real(0.25F) + be_real(0) +
                                     be_real(1.25F) + be_real(0) + be_real(-0.125F) + be_real(0)});
}

std::string constraint(std::string_view label, float ZZ, float F1, float F2, float CON, float VAL) {
  return text(label) + be_real(ZZ) + be_real(F1) + be_real(F2) + be_real(CON) + be_real(0.1F) +
         be_real(VAL);
}

TEST_F(BuiltTableFiles, MarkersAndFitTable) {
  // F1 at z 5 and F2 at z 10, in the 0 to 20 window, sit at 250 and 500. F3, with codes 2 and 2,
  // and F4 at z 30, beyond ZMAX, get no marker.
  EXPECT_EQ(payloads(dir.read("FOR014.DAT")),
            (std::vector<std::string>{be_int(1) + be_int(0) + be_int(1),
                                      be_int(1) + be_int(250) + be_int(280),
                                      be_int(2) + be_int(500) + be_int(280)}));
  const std::string zeros(20, '\0');
  // A CHI2 row with its chi (4, then 2) and 20 zero bytes comes before F1 and again before F3.
  // Labels are padded to four characters.
  EXPECT_EQ(payloads(dir.read("FOR013.DAT")),
            (std::vector<std::string>{
                "CHI2" + be_real(4) + zeros, constraint("F1  ", 5, 1, 1, 2, 2.5F),
                constraint("F2  ", 10, 3, 3, -2, 1), "CHI2" + be_real(2) + zeros,
                constraint("F3  ", 3, 2, 2, 1, 0.5F), constraint("F4  ", 30, 9, 3, 0.5F, 0.25F)}));
}

TEST_F(BuiltTableFiles, ShiftTable) {
  // Each row ends with the element's z, 10 for S1 and 11 for SH1. SH1's row carries all four XDA
  // words, while S1's row keeps 5 and 2.5 of its XDA but not 1 or 3.
  EXPECT_EQ(payloads(dir.read("FOR018.DAT")),
            (std::vector<std::string>{"*SLIT*    S1  " + be_real(5) + "mm" + be_real(0) +
                                          be_real(2.5F) + "mm" + be_real(0) + be_real(10),
                                      "*AXIS SHI*SH1 " + be_real(0.5F) + "mm" + be_real(0.25F) +
                                          be_real(-0.5F) + "mm" + be_real(1) + be_real(11)}));
}

TEST_F(BuiltTableFiles, ElementTableFileOfTheBuild) {
  const auto p = payloads(dir.read("FOR015.DAT"));
  // There are twenty records. The first starts with the unit words, followed by the counts 10, 10,
  // 4, 2 and 2 at payload offsets 24 to 40, the words that the Replot capacity cases overwrite.
  ASSERT_EQ(p.size(), 20U);
  EXPECT_EQ(p[0].substr(0, 44), "m mm% kGGeV deg " + be_real(0.5F) + be_real(0.125F) + be_int(10) +
                                    be_int(10) + be_int(4) + be_int(2) + be_int(2));
  // The chi values 4 and 2 come right after the counts.
  EXPECT_EQ(p[0].substr(44, 8), be_real(4) + be_real(2));
  EXPECT_EQ(p[0].substr(244, 8), be_int(0) + be_int(2));
  // The first record ends with the first beam's XMAX 2, PXMAX 1 and R12X -0.5.
  EXPECT_EQ(p[0].substr(444), be_real(2) + be_real(1) + be_real(-0.5F));
  EXPECT_EQ(p[4], be_int(3) + be_int(2));
  // The three varied-parameter labels appear in record order: Q1 from F1, then Q1 and B1 from F3.
  EXPECT_EQ(p[5], "Q1  Q1  B1  " + be_int(1) + be_int(3) + be_int(0) + be_int(1));
  EXPECT_EQ(p[6], be_int(1));
  EXPECT_EQ(p[9], "cm");
}

// Runs the sample line with other display parameters.
suite_test::ProgramRun rerun(const suite_test::WorkDir& dir, const std::string& display) {
  // Only FOR004.DAT changes; the trace and title files written before it stay as they are.
  dir.write("FOR004.DAT", display);
  return dir.run("plotbuild");
}

TEST(TableFileRules, StartBeamElement) {
  struct Case {
    std::string display;
    float Z;
  };
  // The start beam takes the z of the row at or before ZMIN, or of the first row when there is
  // none. So -1 gives 0, 2.1 falls back to D1 at 2, 2.5 hits Q1, and 100, past the line, gives
  // D9's 25.
  const Case cases[] = {{"ZMIN      -1\n", 0.0F},
                        {"ZMIN      2\n", 2.0F},
                        {"ZMIN      2.1\n", 2.0F},
                        {"ZMIN      2.5\nZMAX      30\n", 2.5F},
                        {"ZMIN      100\nZMAX      200\n", 25.0F}};
  suite_test::CurrentWorkDir dir;
  sample_line().write();
  write_inputs("", kSampleTitle);
  for (const Case& c : cases) {
    ASSERT_EQ(rerun(dir, c.display).status(), 0) << c.display;
    EXPECT_EQ(payloads(dir.read("FOR012.DAT"))[0].substr(0, 4), be_real(c.Z)) << c.display;
  }
}

TEST(TableFileRules, MarkerPositionsAndTheirLimits) {
  struct Case {
    float F1, F2, CON;
    std::int32_t ITYP, IYP;
  };
  // Each code pair picks a marker type: 1 for 1,1, 2 for 3,3, and 3 for 9,3 or any pair with first
  // code 0. CON, positive or negative, then moves the height across the range from -350 to 1050.
  const Case cases[] = {{1, 1, 20, 1, 0},   {1, 1, -20, 1, 1050}, {3, 3, -20, 2, -350},
                        {3, 3, 20, 2, 700}, {9, 3, 10, 3, 0},     {9, 3, -10, 3, 700},
                        {0, 1, -2, 3, 420}, {0, 1, -20, 3, 700},  {0, 3, 2, 3, 420},
                        {0, 3, -20, 3, 0}};
  suite_test::CurrentWorkDir dir;
  write_inputs("", kSampleTitle);
  Beam beam;
  beam.DPPMAX = 0.5F;
  for (const Case& c : cases) {
    TraceFile f;
    f.add(1, "", {1}, 0.0F, beam).add(3, "", {1}, 1.0F);
    // With the default ZMAX of 50, z 12.5 gives the x position 250.
    f.fit("F", {c.F1, c.F2, c.CON, 0}, 12.5F, 0, 1);
    f.fit("F", {c.F1, c.F2, c.CON, 0}, 50.5F, 0, 1);  // beyond ZMAX: no marker
    f.fit("F", {2, 2, c.CON, 0}, 12.5F, 0, 1);
    f.write();
    ASSERT_EQ(dir.run("plotbuild").status(), 0);
    EXPECT_EQ(payloads(dir.read("FOR014.DAT")),
              (std::vector<std::string>{std::string(12, '\0'),
                                        be_int(c.ITYP) + be_int(250) + be_int(c.IYP)}))
        << c.F1 << " " << c.F2 << " " << c.CON;
  }
}

TEST(TableFileRules, EmptyListsAndRolledBend) {
  suite_test::CurrentWorkDir dir;
  write_inputs("", kSampleTitle);
  TraceFile f;
  f.add(20, "", {90}, 0.0F).add(4, "B", {1, 2, 3, 4}, 1.0F).add(7, "SH", {}, 2.0F).write();
  ASSERT_EQ(dir.run("plotbuild").status(), 0);
  const auto magnets = payloads(dir.read("FOR011.DAT"));
  ASSERT_EQ(magnets.size(), 1U);
  EXPECT_EQ(magnets[0].substr(20, 4), be_real(10));  // the bend's -G2 loses its sign
  // With no fit record, the fit table holds one NOFI row of 24 zero bytes and the marker file
  // holds one zero row.
  EXPECT_EQ(payloads(dir.read("FOR013.DAT")),
            std::vector<std::string>{"NOFI" + std::string(24, '\0')});
  EXPECT_EQ(payloads(dir.read("FOR014.DAT")), std::vector<std::string>{std::string(12, '\0')});
  // The shift with no XDA still gives one row.
  EXPECT_EQ(payloads(dir.read("FOR018.DAT")).size(), 1U);

  // A run without magnets and shifts leaves both lists empty.
  f = TraceFile();
  f.add(3, "", {1}, 0.0F).add(3, "", {1}, 1.0F).write();
  ASSERT_EQ(dir.run("plotbuild").status(), 0);
  EXPECT_EQ(dir.read("FOR011.DAT"), "");
  EXPECT_EQ(dir.read("FOR018.DAT"), "");
}

TEST(TableFileRules, ShiftsWithOneLabelFindTheirOwnElements) {
  suite_test::CurrentWorkDir dir;
  write_inputs("", kSampleTitle);
  TraceFile f;
  f.add(16, "", {14}, 0).add(3, "X", {1}, 0.0F);
  f.add(7, "X", {1}, 1.0F).add(6, "X", {1, 2}, 2.0F).add(7, "X", {3}, 3.0F);
  f.write();
  ASSERT_EQ(dir.run("plotbuild").status(), 0);
  const auto p = payloads(dir.read("FOR018.DAT"));
  ASSERT_EQ(p.size(), 3U);
  EXPECT_EQ(p[0].substr(0, 18), "*AXIS SHI*X   " + be_real(1));
  // Offset 34 holds z. Each of the three X elements gets its own z (1, 2 and 3), so a label shared
  // by several elements is not matched to the first one.
  EXPECT_EQ(p[0].substr(34), be_real(1));
  EXPECT_EQ(p[1].substr(0, 18), "*SLIT*    X   " + be_real(2));
  EXPECT_EQ(p[1].substr(34), be_real(2));
  EXPECT_EQ(p[2].substr(0, 18), "*AXIS SHI*X   " + be_real(3));
  EXPECT_EQ(p[2].substr(34), be_real(3));
}

}  // namespace
