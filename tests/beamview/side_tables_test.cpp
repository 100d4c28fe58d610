// The side tables of the PX and PG prints: the initial beam and one row per
// quadrupole right of the frame, with the DAC rows merged and calibrated,
// the Gauss rows one per quadrupole, and the column left out when a file
// is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "beamview/display/picture.h"
#include "plot_fixture.h"
#include "plotfiles/element_kind.h"
#include "plotfiles/magnet_table_file.h"
#include "plotfiles/start_beam_file.h"
#include "tests/graphics/ps_page.h"
#include "work_dir.h"

namespace {

using namespace beamview_test;

// Q3 differs from Q1 only by a zero in the sixth column, and the DAC tests expect that to leave Q3
// out. Q4 has a zero in the tenth column, and those tests expect that to give Q4 no DAC row.
// Labels with no line here, such as Q2 and E1, print their field in Gauss.
const char* const kCalibration =
    " QPA   Q1     500   200   0.00   6.20   0.00   0.00  300.0  300.0 4095.0\n"
    " QPA   Q3     500   200   0.00   0.00   0.00   0.00  300.0  300.0 4095.0\n"
    " QPA   Q4     500   200   0.00   6.20   0.00   0.00  300.0    0.0 4095.0\n";

const Lines kBeamBlock = {
    " 643.20 427.14 m (INITIAL BEAM) s st", " 643.20 419.58 m (z      1.500) s st",
    " 643.20 412.02 m (x      2.000) s st", " 643.20 404.46 m (x'     1.000) s st",
    " 643.20 396.90 m (r12   -0.500) s st", " 643.20 389.34 m (epsx   1.732) s st",
    " 643.20 381.78 m (y      3.000) s st", " 643.20 374.22 m (y'     0.500) s st",
    " 643.20 366.66 m (r34    0.600) s st", " 643.20 359.10 m (epsy   1.200) s st",
    " 643.20 351.54 m (R16    0.250) s st", " 643.20 343.98 m (R26   -0.125) s st",
    " 643.20 336.42 m (p    2.50000) s st", " 643.20 328.86 m (dp/p   0.100) s st",
};

// Rows from y 486 down, 12 units apart.
Lines rows(const std::string& heading, const std::vector<std::string>& texts) {
  // The heading sits 7.56 below the block's last line (328.86).
  Lines lines = {" 643.20 313.74 m (" + heading + ") s st"};
  // texts may hold at most six rows, one for each y listed here.
  const char* ys[] = {"306.18", "298.62", "291.06", "283.50", "275.94", "268.38"};
  for (std::size_t r = 0; r < texts.size(); ++r) {
    lines.push_back(" 643.20 " + std::string(ys[r]) + " m (" + texts[r] + ") s st");
  }
  return lines;
}

Lines joined(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Only kind, label and field B vary between records; length, aperture and units are fixed.
pf::MagnetTableRecord magnet(std::string_view kind, std::string_view label, float b) {
  pf::MagnetTableRecord r;
  r.TITEL = kind;
  r.LABEL = label;
  r.LENG = 0.5f;
  r.DIM1 = "m ";
  r.AP = 20.0f;
  r.DIM2 = "mm";
  r.B = b;
  r.DIM4 = "kG";
  r.DIM6 = "deg ";
  return r;
}

class SideTables : public ::testing::Test {
 protected:
  void SetUp() override {
    PlotFixture{}.write();
    dir_.write("QUADS.CAL", kCalibration);
    // The start beam goes through the record unit, so FOR012.DAT has the record layout the viewer
    // reads.
    rec::open(pf::kStartBeamUnit, "FOR012.DAT", rec::OpenStatus::kUnknown, rec::Form::kUnformatted);
    pf::write_start_beam_record(
        pf::kStartBeamUnit, {1.5f, 2.0f, 1.0f, -0.5f, 3.0f, 0.5f, 0.6f, 0.25f, -0.125f, 2.5f, 0.1f,
                             "m ", "mm", "% ", "GeV "});
    rec::close(pf::kStartBeamUnit);
    // The two equal neighbouring Q1 records test the DAC merge. The bend B1 appears in neither
    // column, while the electrostatic E1 appears in both.
    write_magnets({magnet(pf::kQuad, "Q1", 1.2345f), magnet(pf::kQuad, "Q1", 1.2345f),
                   magnet(pf::kQuad, "Q1", 2.0f), magnet(pf::kQuad, "Q2", -0.5f),
                   magnet(pf::kBend, "B1", 3.0f), magnet(pf::kEquad, "E1", 0.75f),
                   magnet(pf::kQuad, "Q3", 0.3f)});
  }
  // When a print was written, its PostScript must also render without problems.
  void TearDown() override {
    if (dir_.exists("KELVA.PS")) {
      EXPECT_EQ(graphics_test::render_problems("KELVA.PS"), "");
    }
  }

  static void write_magnets(const std::vector<pf::MagnetTableRecord>& magnets) {
    rec::open(pf::kMagnetTableUnit, "FOR011.DAT", rec::OpenStatus::kUnknown,
              rec::Form::kUnformatted);
    // Rewinding starts writing at the beginning, so the file holds only these records.
    rec::rewind(pf::kMagnetTableUnit);
    for (const pf::MagnetTableRecord& m : magnets) {
      pf::write_magnet_table_record(pf::kMagnetTableUnit, m);
    }
    rec::close(pf::kMagnetTableUnit);
  }

  // The text lines right of the frame.
  static Lines column(std::int32_t igauss, std::int32_t idac) {
    // igauss 1 asks for Gauss rows, idac 1 for DAC rows, and both 0 for a print with no column.
    // The lines are then read back from KELVA.PS.
    beamview::displaps(0, beamview::SecondOrderCodes(),
                       {.icolor = 1, .igauss = igauss, .idac = idac});
    Lines found;
    for (const std::string& line : file_lines("KELVA.PS")) {
      if (line.starts_with(" 643.20 ")) found.push_back(line);
    }
    return found;
  }

  suite_test::CurrentWorkDir dir_;
};

TEST_F(SideTables, ConverterValuesMergeEqualNeighboursAndSkipUncalibratable) {
  // Q1 by its entry, the second equal Q1 merged, Q1 again at another field,
  // Q2 and the electrostatic E1 by the default (Gauss), Q3 with a1 = 0 left out.
  EXPECT_EQ(column(0, 1),
            joined(kBeamBlock, rows("QUAD     DAC", {"Q1       815", "Q1      1321", "Q2      -500",
                                                     "E1       750"})));
  const Lines lines = file_lines("KELVA.PS");
  ASSERT_GE(lines.size(), 3u);
  // E1 is the last row, three lines from the end of the file.
  EXPECT_EQ(lines[lines.size() - 3], " 643.20 283.50 m (E1       750) s st");
}

// There is no merging here: each quadrupole record gets a row with B in Gauss, so 1.2345 kG prints
// as 1235 and -0.5 kG as -500.
TEST_F(SideTables, FieldsInGaussOneRowPerQuadrupole) {
  EXPECT_EQ(
      column(1, 0),
      joined(kBeamBlock, rows("QUAD   Gauss", {"Q1      1235", "Q1      1235", "Q1      2000",
                                               "Q2      -500", "E1       750", "Q3       300"})));
}

TEST_F(SideTables, OtherPrintsHaveNoColumn) {
  EXPECT_EQ(column(0, 0), Lines{});
}

TEST_F(SideTables, MissingFilesLeaveTheColumnOut) {
  std::filesystem::remove(dir_.path() / "QUADS.CAL");
  EXPECT_EQ(column(0, 1), Lines{});
  // The Gauss column still shows the block, the heading and six rows without QUADS.CAL.
  EXPECT_EQ(column(1, 0).size(), kBeamBlock.size() + 7);  // PG needs no calibration

  std::filesystem::remove(dir_.path() / "FOR012.DAT");
  EXPECT_EQ(column(1, 0), Lines{});
  // With FOR012.DAT gone the column is empty, and the run leaves an empty FOR012.DAT behind.
  EXPECT_TRUE(dir_.exists("FOR012.DAT"));
  EXPECT_EQ(dir_.read("FOR012.DAT"), "");
}

TEST_F(SideTables, LineWithoutQuadrupolesGivesBlockAndHeading) {
  write_magnets({magnet(pf::kBend, "B1", 3.0f)});
  EXPECT_EQ(column(0, 1), joined(kBeamBlock, rows("QUAD     DAC", {})));
}

// Q4 gets no DAC row, so the DAC column starts at R100. Both columns stop after 100 rows. R199's
// field of 0.099 kG prints as 99, and its row lies at y -99.99.
TEST_F(SideTables, AHundredRowsAndNoneWithoutAFullScaleCurrent) {
  std::vector<pf::MagnetTableRecord> magnets = {magnet(pf::kQuad, "Q4", 1.0f)};  // jmax 0
  for (int i = 0; i < 105; ++i) {
    magnets.push_back(
        magnet(pf::kQuad, "R" + std::to_string(100 + i), 0.001f * static_cast<float>(i)));
  }
  write_magnets(magnets);
  const Lines dac = column(0, 1);
  ASSERT_EQ(dac.size(), kBeamBlock.size() + 1 + 100);
  EXPECT_EQ(dac[kBeamBlock.size() + 1], " 643.20 306.18 m (R100       0) s st");
  EXPECT_EQ(dac.back(), " 643.20 -99.99 m (R199      99) s st");  // far below the page's edge
  const Lines gauss = column(1, 0);
  ASSERT_EQ(gauss.size(), kBeamBlock.size() + 1 + 100);
  EXPECT_EQ(gauss[kBeamBlock.size() + 1], " 643.20 306.18 m (Q4      1000) s st");
}

}  // namespace
