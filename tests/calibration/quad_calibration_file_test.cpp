#include "calibration/quad_calibration_file.h"

#include <gtest/gtest.h>

#include <string>

#include "work_dir.h"

namespace calibration {
namespace {

// Each test reads its own QUADS.CAL in a fresh directory.
class QuadCalibrationFileTest : public ::testing::Test {
 protected:
  void write_file(const std::string& content) const { dir_.write("QUADS.CAL", content); }

  suite_test::CurrentWorkDir dir_;
};

// One entry line: type, label, length (mm), aperture (0.1 mm), seven reals.
std::string line(const std::string& lab, int leff, int ja, const std::string& reals) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, " QUAD  %-4s  %4d  %4d%s\n", lab.c_str(), leff, ja,
                reals.c_str());
  return buffer;
}

constexpr const char* kReals = "   0.05    8.0   -0.6   -0.2  100.0  200.0 10000.";

TEST_F(QuadCalibrationFileTest, ReadsEntriesByTheLayout) {
  // 1000 without a point in a real field takes its last digit as the decimal.
  write_file(line("Q1", 300, 250, kReals) +
             line("%%%%", 500, 400, "    0.0    1.0    0.0    0.0   1000      1 -1000.") +
             " QUAD  Q3\n");
  CalibrationTable table;
  EXPECT_EQ(read_quad_calibration_file(table, rec::kNoAlt), rec::kOk);
  ASSERT_EQ(table.count, 3);
  const CalibrationEntry& q1 = table.entries[0];
  EXPECT_EQ(q1.qtyp, "QUAD");
  EXPECT_EQ(q1.qlab, "Q1");
  EXPECT_EQ(q1.leff, 300);
  EXPECT_EQ(q1.ja, 250);
  EXPECT_EQ(q1.coefficients.a0, 0.05f);
  EXPECT_EQ(q1.coefficients.a2, -0.6f);
  EXPECT_EQ(q1.coefficients.dmax, 10000.0f);
  const Calibration& generic = table.entries[1].coefficients;
  EXPECT_EQ(generic.j0, 100.0f);
  EXPECT_EQ(generic.jmax, 0.1f);
  EXPECT_EQ(generic.dmax, -1000.0f);
  // A short line reads its missing fields as 0.
  EXPECT_EQ(table.entries[2].leff, 0);
  EXPECT_EQ(table.entries[2].coefficients.dmax, 0.0f);
}

TEST_F(QuadCalibrationFileTest, HundredLinesAreReadWhole) {
  std::string content;
  for (int i = 0; i < kCalibrationCapacity; ++i)
    content += line("Q" + std::to_string(i), 1, 1, kReals);
  write_file(content);
  CalibrationTable table;
  EXPECT_EQ(read_quad_calibration_file(table, rec::kNoAlt), rec::kOk);
  EXPECT_EQ(table.count, 100);
  EXPECT_EQ(table.entries[99].qlab, "Q99");
}

TEST_F(QuadCalibrationFileTest, AHundredAndFirstLineStopsTheProgram) {
  std::string content;
  for (int i = 0; i <= kCalibrationCapacity; ++i) content += line("Q", 1, 1, kReals);
  write_file(content);
  EXPECT_EXIT(
      {
        CalibrationTable table;
        read_quad_calibration_file(table, rec::kNoAlt);
      },
      ::testing::ExitedWithCode(0), "^STOP FILE QUADS.CAL OVERFLOW statement executed\n$");
}

TEST_F(QuadCalibrationFileTest, MissingFileOrBadLineComesBackUnderAnAlternative) {
  CalibrationTable table;
  EXPECT_TRUE(read_quad_calibration_file(table, rec::kErrAlt).error());
  write_file(line("Q1", 1, 1, kReals) + " QUAD  Q2    abcd\n");
  EXPECT_TRUE(read_quad_calibration_file(table, rec::kErrAlt).error());
  EXPECT_EQ(table.count, 1);
  EXPECT_FALSE(rec::is_connected(kCalibrationUnit));
}

TEST(CalibrationLookup, FirstEntryMatchingByLabelOrLengthAndAperture) {
  CalibrationTable table;
  auto add = [&](const char* lab, int leff, int ja) {
    CalibrationEntry& e = table.entries[table.count++];
    e.qlab = lab;
    e.leff = leff;
    e.ja = ja;
  };
  add("%%%%", 300, 251);  // 0
  add("Q1", 0, 0);        // 1
  add("Q1", 0, 0);        // 2: never reached, the first line wins
  add("", 0, 0);          // 3: blank label, matches unlabelled elements
  add("q2", 0, 0);        // 4: labels are case-sensitive
  struct Case {
    const char* label;
    float length;
    float aperture;
    int entry;  // -1: none, the default calibration
  } cases[] = {
      {"Q1", 1.0f, 1.0f, 1},      {"Q2", 0.3f, 25.1f, 0},  // generic: 300 mm, 251 tenths
      {"Q2", 0.3004f, 25.06f, 0},                          // rounding to mm and tenths of a mm
      {"Q1", 0.3f, 25.1f, 0},                              // both tests on each entry in file order
      {"Q2", 0.3f, 25.2f, -1},    {"Q2", 0.301f, 25.1f, -1},
      {"", 2.0f, 2.0f, 3},        {"Q2", 2.0f, 2.0f, -1},
  };
  for (const Case& c : cases) {
    const CalibrationEntry* found = calibration_lookup(table, c.label, c.length, c.aperture);
    const int index = found == nullptr ? -1 : static_cast<int>(found - table.entries.data());
    EXPECT_EQ(index, c.entry) << c.label << " " << c.length << " " << c.aperture;
  }
}

}  // namespace
}  // namespace calibration
