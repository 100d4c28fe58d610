// FOR004.DAT: the reading of each line, the defaults and the derived flags.
#include "plotfiles/display_parameter_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "framed_bytes.h"
#include "work_dir.h"

namespace {

using namespace plotfiles;

// Reads the file content through the unit as the builder does.
rec::IoStatus read_parameters(const std::string& content, DisplayParameters& p) {
  // Writes the content, opens the unit as an existing file, reads it, and closes it so that each
  // call starts on a new unit.
  suite_test::write_file("FOR004.DAT", content);
  rec::open(kDisplayParameterUnit, kDisplayParameterFileName, rec::OpenStatus::kOld);
  const rec::IoStatus status = read_display_parameters(kDisplayParameterUnit, p);
  rec::close(kDisplayParameterUnit);
  return status;
}

TEST(DisplayParameterFile, EmptyFileKeepsTheDefaults) {
  suite_test::CurrentWorkDir dir;
  DisplayParameters p;
  // An empty file reads as kOk and leaves every default in place.
  ASSERT_EQ(read_parameters("", p), rec::kOk);
  EXPECT_EQ(p.ZMIN, 0.0F);
  EXPECT_EQ(p.ZMAX, 50.0F);
  EXPECT_EQ(p.XMPL, 10.0F);
  EXPECT_EQ(p.YMPL, 10.0F);
  EXPECT_EQ(p.APFAC, 1.0F);
  EXPECT_EQ(p.IYTIT, 730);
  EXPECT_EQ(p.IENV, 1);
  EXPECT_EQ(p.ICOMP, 0);
  EXPECT_EQ(p.MOD, 0);
}

TEST(DisplayParameterFile, LinesSetTheirParameters) {
  struct Case {
    std::string content;
    std::function<void(const DisplayParameters&)> check;
  };
  // Each case is the whole file. The keyword starts in column 1 and its value after column 10, and
  // blanks inside the value are dropped, so "1 5" reads as 15. Lowercase, an indented keyword, a
  // value starting in column 10, or a last line with no newline each leave ZMAX at 50. YTIT 7.3
  // truncates to 7, and STEER gives ILABS 0 at 0.94 but 1 at 0.96.
  const std::vector<Case> cases = {
      {"YTIT             730\n", [](auto& p) { EXPECT_EQ(p.IYTIT, 730); }},
      {"YTIT             7.3\n", [](auto& p) { EXPECT_EQ(p.IYTIT, 7); }},
      {"ZMIN             1 5\n", [](auto& p) { EXPECT_EQ(p.ZMIN, 15.0F); }},
      {"ZMAX      12.5\r\n", [](auto& p) { EXPECT_EQ(p.ZMAX, 12.5F); }},
      {"XMPL      1.5E2     trailing words\n", [](auto& p) { EXPECT_EQ(p.XMPL, 150.0F); }},
      {"STEER     0.96\n", [](auto& p) { EXPECT_EQ(p.ILABS, 1); }},
      {"STEER     0.94\n", [](auto& p) { EXPECT_EQ(p.ILABS, 0); }},
      {"STEER     -0.96\n", [](auto& p) { EXPECT_EQ(p.ILABS, -1); }},
      {"RAX       2\n",
       [](auto& p) {
         // RAX 2 sets IRAX without clearing IENV, while a value of 1 for RAX or RAY clears it.
         EXPECT_EQ(p.IRAX, 2);
         EXPECT_EQ(p.IENV, 1);
       }},
      {"RAX       1\n", [](auto& p) { EXPECT_EQ(p.IENV, 0); }},
      {"RAY       1\n", [](auto& p) { EXPECT_EQ(p.IENV, 0); }},
      {"SPEZ2     13\n",
       [](auto& p) {
         // 13 splits into MOD 1 and ISPEZ2 3, with the sign going to both; 5 leaves MOD at 0.
         EXPECT_EQ(p.MOD, 1);
         EXPECT_EQ(p.ISPEZ2, 3);
       }},
      {"SPEZ2     -13\n",
       [](auto& p) {
         EXPECT_EQ(p.MOD, -1);
         EXPECT_EQ(p.ISPEZ2, -3);
       }},
      {"SPEZ2     5\n",
       [](auto& p) {
         EXPECT_EQ(p.MOD, 0);
         EXPECT_EQ(p.ISPEZ2, 5);
       }},
      {"APFAC     -2.5\n",
       [](auto& p) {
         // A negative APFAC is stored as its magnitude and sets ICOMP.
         EXPECT_EQ(p.APFAC, 2.5F);
         EXPECT_EQ(p.ICOMP, 1);
       }},
      {"ZMIN      4\nZMIN\n", [](auto& p) { EXPECT_EQ(p.ZMIN, 0.0F); }},
      {"zmax      4\n", [](auto& p) { EXPECT_EQ(p.ZMAX, 50.0F); }},
      {" ZMAX     4\n", [](auto& p) { EXPECT_EQ(p.ZMAX, 50.0F); }},
      {"ZMAX     4\n", [](auto& p) { EXPECT_EQ(p.ZMAX, 50.0F); }},
      {"ZMAX      4", [](auto& p) { EXPECT_EQ(p.ZMAX, 50.0F); }},
      {"CSX       1\nDISP      0\nRAX       0\n",
       [](auto& p) {
         // These three lines together give IDISP 1 and IRAX 1, even with RAX 0, along with KDISP 0
         // and IENV 0.
         EXPECT_EQ(p.IDISP, 1);
         EXPECT_EQ(p.IRAX, 1);
         EXPECT_EQ(p.KDISP, 0);
         EXPECT_EQ(p.IENV, 0);
       }},
      {"CSY       -1\n",
       [](auto& p) {
         // A negative CSY sets both KDISP and IRAY to 1.
         EXPECT_EQ(p.KDISP, 1);
         EXPECT_EQ(p.IRAY, 1);
       }},
      {"SPEZ      2\nMEASX     1\nMEASY     1\nMEASD     1\nYDISP     1\n",
       [](auto& p) {
         // With YDISP and the three MEAS lines present, each MEAS value reads 1 and KDISP is 1.
         EXPECT_EQ(p.ISPEZ, 2);
         EXPECT_EQ(p.MEASX + p.MEASY + p.MEASD, 3);
         EXPECT_EQ(p.KDISP, 1);
       }},
  };
  suite_test::CurrentWorkDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    DisplayParameters p;
    ASSERT_EQ(read_parameters(c.content, p), rec::kOk);
    c.check(p);
  }
}

TEST(DisplayParameterFile, UnreadableValueFails) {
  suite_test::CurrentWorkDir dir;
  DisplayParameters p;
  // A value that is not a number makes the read report an error.
  EXPECT_TRUE(read_parameters("ZMIN      abc\n", p).error());
}

TEST(DisplayParameterFile, LinesKeepTheirTextForTheEditor) {
  suite_test::CurrentWorkDir dir;
  dir.write("FOR004.DAT", "YMPL      12.345\r\nCUMAX     3\n");
  rec::open(kDisplayParameterUnit, kDisplayParameterFileName, rec::OpenStatus::kOld);
  DisplayParameterLine first, second, end;
  // Reading line by line keeps the raw text, the keyword and the value, and a third read past the
  // two lines reports kEndOfFile.
  ASSERT_EQ(read_display_parameter_line(kDisplayParameterUnit, first), rec::kOk);
  ASSERT_EQ(read_display_parameter_line(kDisplayParameterUnit, second), rec::kOk);
  EXPECT_EQ(read_display_parameter_line(kDisplayParameterUnit, end), rec::kEndOfFile);
  rec::close(kDisplayParameterUnit);
  EXPECT_EQ(first.text.trimmed(), "YMPL      12.345");
  EXPECT_EQ(second.keyword, "CUMAX");
  EXPECT_EQ(second.value, 3.0F);

  // kUnknown reopens the file and its contents are replaced. Each written line is the keyword
  // followed by the value with two decimals, right-aligned to end in column 20, so 12.345 becomes
  // 12.35 and the CR is gone.
  rec::open(kDisplayParameterUnit, kDisplayParameterFileName, rec::OpenStatus::kUnknown);
  write_display_parameter_line(kDisplayParameterUnit, first.keyword, first.value);
  write_display_parameter_line(kDisplayParameterUnit, second.keyword, second.value);
  rec::close(kDisplayParameterUnit);
  EXPECT_EQ(dir.read("FOR004.DAT"), "YMPL           12.35\nCUMAX           3.00\n");
}

TEST(DisplayParameterFile, TruncationOutsideTheIntegerRange) {
  // Truncation is toward zero. 2147483520, the largest float below 2^31, survives, while 3e9 and
  // -3e9, both out of range, become INT32_MIN.
  EXPECT_EQ(truncate_to_integer(-7.9F), -7);
  EXPECT_EQ(truncate_to_integer(2147483520.0F), 2147483520);
  EXPECT_EQ(truncate_to_integer(3.0e9F), INT32_MIN);
  EXPECT_EQ(truncate_to_integer(-3.0e9F), INT32_MIN);
}

}  // namespace
