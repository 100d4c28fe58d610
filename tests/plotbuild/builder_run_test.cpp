// The builder run: its end in every case, its messages and exit statuses,
// and which files each failure leaves written.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include "plotfiles/element_table_file.h"
#include "program_fixture.h"

namespace {

// The twelve plot files a complete run writes besides the element table FOR015.DAT. The failure
// tests check that none of them is left behind, and the success test checks that every one exists.
const char* const kPlotFiles[] = {"FOR003.DAT", "FOR007.DAT", "FOR008.DAT", "FOR009.DAT",
                                  "FOR010.DAT", "FOR011.DAT", "FOR012.DAT", "FOR013.DAT",
                                  "FOR014.DAT", "FOR016.DAT", "FOR017.DAT", "FOR018.DAT"};

// The name is streamed into each expectation, so a failure reports which file was left behind
// rather than only that one was.
void expect_no_plot_file(const suite_test::WorkDir& dir) {
  for (const char* name : kPlotFiles) EXPECT_FALSE(dir.exists(name)) << name;
}

// The smallest line that builds: two type-3 drift records at z 1 and 2. Both carry a Beam with
// XMAX and YMAX of 2, so the envelopes are nonzero.
TraceFile two_drifts() {
  Beam b;
  b.XMAX = 2;
  b.YMAX = 2;
  TraceFile f;
  f.add(3, "D1", {1}, 1.0F, b).add(3, "D2", {1}, 2.0F, b);
  return f;
}

// The full success path: the trace file FOR002.DAT and the input files are written first, and only
// then is the program run. It must exit with 0, print exactly kWritten, print nothing on stderr,
// and leave all thirteen files.
TEST(BuilderRun, SuccessfulRunWritesEveryFile) {
  suite_test::CurrentWorkDir dir;
  two_drifts().write();
  write_inputs();
  const suite_test::ProgramRun r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 0);
  EXPECT_EQ(r.out, kWritten);
  EXPECT_EQ(r.err, "");
  for (const char* name : kPlotFiles) EXPECT_TRUE(dir.exists(name)) << name;
  EXPECT_TRUE(dir.exists("FOR015.DAT"));
}

// With no trace file in the directory, the run stops with status 2 before the element table or any
// plot file is written.
TEST(BuilderRun, WithoutElementFile) {
  suite_test::CurrentWorkDir dir;
  write_inputs();
  const suite_test::ProgramRun r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 2);
  EXPECT_EQ(r.out, " You have to run Kelvarion first.\n");
  EXPECT_FALSE(dir.exists("FOR015.DAT"));
  expect_no_plot_file(dir);
}

constexpr std::string_view kNoPlotCode =
    " Missing *PLOT* code on last title card\n or wrong type code 13. cards in input file.\n";

// The file holds a type-16 parameter record, a type-12 values record with no row before it and a
// fit record. None of these adds a row, so the element table stays empty and the run ends with
// status 1.
TEST(BuilderRun, ElementFileWithoutElements) {
  suite_test::CurrentWorkDir dir;
  TraceFile f;
  f.add(16, "", {5, 2}, 0).add(12, "", {}, 1.0F).fit("F", {1, 1, 0, 0}, 1, 1, 1);
  f.write();
  write_inputs();
  const suite_test::ProgramRun r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 1);
  EXPECT_EQ(r.out, kNoPlotCode);
  EXPECT_FALSE(dir.exists("FOR015.DAT"));
}

// A framed 147-byte record of zero bytes is appended after two valid drifts. It ends the run with
// the same status and message as an empty table, and FOR015.DAT is not written.
TEST(BuilderRun, ShortElementRecordEndsTheRun) {
  suite_test::CurrentWorkDir dir;
  two_drifts().write();
  dir.write("FOR002.DAT", dir.read("FOR002.DAT") + framed(std::string(147, '\0')));
  write_inputs();
  const suite_test::ProgramRun r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 1);
  EXPECT_EQ(r.out, kNoPlotCode);
  EXPECT_FALSE(dir.exists("FOR015.DAT"));
}

// Cutting the last 100 bytes damages the second drift's record. Reading stops there as at end of
// file, so the run succeeds with one row: the word at byte 24 of the first table record is 1, and
// the table file has 11 records where a full one has 2010.
TEST(BuilderRun, RecordCutInsideItsPayloadEndsReadingLikeTheEnd) {
  suite_test::CurrentWorkDir dir;
  two_drifts().write();
  const std::string whole = dir.read("FOR002.DAT");
  dir.write("FOR002.DAT", whole.substr(0, whole.size() - 100));
  write_inputs();
  const suite_test::ProgramRun r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 0);
  EXPECT_EQ(r.out, kWritten);
  const auto table = payloads(dir.read("FOR015.DAT"));
  ASSERT_EQ(table.size(), 11U);
  EXPECT_EQ(table[0].substr(24, 4), be_int(1));
}

// The appended length word 0x7fffffff promises far more than the three bytes that follow it.
// Reading treats this as the end of the file, and the run still exits normally.
TEST(BuilderRun, LengthFieldBeyondTheFileEndsReadingLikeTheEnd) {
  suite_test::CurrentWorkDir dir;
  two_drifts().write();
  dir.write("FOR002.DAT", dir.read("FOR002.DAT") + be32(0x7fffffff) + "abc");
  write_inputs();
  const suite_test::ProgramRun r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 0);
  EXPECT_EQ(r.out, kWritten);
}

// Two header failures abort the process. An empty FOR002.DAT reports end of file. A framed 40-byte
// record, too short for the header, reports a read off the end of the record. Neither leaves an
// element table.
TEST(BuilderRun, MissingOrShortHeaderIsFatal) {
  suite_test::CurrentWorkDir dir;
  write_inputs();
  dir.write("FOR002.DAT", "");
  suite_test::ProgramRun r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 128 + SIGABRT);
  EXPECT_NE(r.err.find("end of file"), std::string::npos) << r.err;
  dir.write("FOR002.DAT", framed(std::string(40, ' ')));
  r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 128 + SIGABRT);
  EXPECT_NE(r.err.find("off end of record"), std::string::npos) << r.err;
  EXPECT_FALSE(dir.exists("FOR015.DAT"));
}

// Gives count drifts at z 0, 1, ... count-1, all with XMAX and YMAX of 1. Consecutive ends are 1
// apart, so no end needs moving apart.
TraceFile drifts(int count) {
  TraceFile f;
  Beam b;
  b.XMAX = 1;
  b.YMAX = 1;
  for (int i = 0; i < count; ++i) f.add(3, "", {1}, static_cast<float>(i), b);
  return f;
}

// Exactly 2000 drifts fill the table without any warning and give 2010 table records.
TEST(BuilderRun, TwoThousandElementsFillTheTable) {
  suite_test::CurrentWorkDir dir;
  write_inputs();
  drifts(2000).write();
  suite_test::ProgramRun r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 0);
  EXPECT_EQ(r.out, kWritten);
  EXPECT_EQ(payloads(dir.read("FOR015.DAT")).size(), 2010U);

  // A fit record, a slit parameter (code 14) and a slit follow the 2000 drifts. None of them
  // counts toward the 2000-element limit.
  TraceFile more = drifts(2000);
  more.fit("F", {1, 1, 0, 0}, 1, 1, 1).add(16, "", {14}, 0).add(6, "S", {1, 1, 3, 1}, 1.0F);
  more.write();
  r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 0);
  EXPECT_EQ(r.out, kWritten);  // neither a fit record nor an unused slit is an element

  // A 2001st drift at z 3000 makes the run warn on stdout before kWritten, but it still exits with
  // 0 and the table keeps 2000 rows.
  more.add(3, "", {1}, 3000.0F);
  more.write();
  r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 0);
  EXPECT_EQ(r.out, "          more than 2000 elements.\n" + kWritten);
  const auto table = payloads(dir.read("FOR015.DAT"));
  ASSERT_EQ(table.size(), 2010U);
  EXPECT_EQ(table[0].substr(24, 8), be_int(2000) + be_int(2000));
  EXPECT_EQ(table[0].substr(32, 4), be_int(0));  // the fit record past the limit is not used
}

// 1999 drifts end at z 1998, then a 2000th drift ends at the same z. The display range 0 to 2000
// covers every row. Even in the table's final slot, the end must be moved 0.0001 past its
// neighbour.
TEST(BuilderRun, LastRowOfAFullTableIsMovedApartToo) {
  suite_test::CurrentWorkDir dir;
  write_inputs("ZMIN      0\nZMAX      2000\n");
  TraceFile f = drifts(1999);
  Beam b;
  b.XMAX = 1;
  b.YMAX = 1;
  f.add(3, "", {1}, 1998.0F, b);
  f.write();
  const suite_test::ProgramRun r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 0);
  const auto table = payloads(dir.read("FOR015.DAT"));
  ASSERT_EQ(table.size(), 2010U);
  // The rows sit 126 bytes apart in the second table record, and the z word is 14 bytes into a
  // row. Row 1999 therefore starts at byte 1999 * 126 and its z at 14 bytes further.
  EXPECT_EQ(table[1].substr(1999 * 126 + 14, 4), be_real(1998.0F + 0.0001F));
  // The grid point at 1998.0 lies between the two ends: no NaN in the curves.
  const auto curves = payloads(dir.read("FOR007.DAT"));
  ASSERT_EQ(curves.size(), 2U);
  // Each big-endian float's exponent lies in its top two bytes. An exponent with all bits set
  // (0x7f800000) marks infinity or NaN, so no sample may have one.
  for (std::size_t at = 0; at + 4 <= curves[1].size(); at += 4) {
    const auto word = curves[1].substr(at, 4);
    const std::uint32_t bits = (std::uint32_t{static_cast<unsigned char>(word[0])} << 24) |
                               (std::uint32_t{static_cast<unsigned char>(word[1])} << 16);
    EXPECT_NE(bits & 0x7f800000U, 0x7f800000U) << "sample word " << at / 4;
  }
}

// Two hundred fit constraints are accepted and give 201 records in FOR013.DAT. The 201st
// constraint is run in a new work directory, so no file from the first run can satisfy the
// existence checks.
TEST(BuilderRun, FitConstraintLimit) {
  suite_test::CurrentWorkDir dir;
  write_inputs();
  TraceFile f = two_drifts();
  for (int i = 0; i < 200; ++i) f.fit("F", {2, 2, 0, 0}, 1, 1, 1);
  f.write();
  suite_test::ProgramRun r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 0);
  EXPECT_EQ(r.out, kWritten);
  EXPECT_EQ(payloads(dir.read("FOR013.DAT")).size(), 201U);

  suite_test::CurrentWorkDir fresh;
  write_inputs();
  f.fit("F", {2, 2, 0, 0}, 1, 1, 1);
  f.write();
  r = fresh.run("plotbuild");
  EXPECT_EQ(r.status(), 0);
  EXPECT_EQ(r.out, "");
  // The over-limit stop exits with status 0 and writes only to stderr, so status alone cannot tell
  // it from a success. The test also checks that no file was written.
  EXPECT_EQ(r.err, "STOP To many Fit Constraints statement executed\n");
  EXPECT_FALSE(fresh.exists("FOR015.DAT"));
  expect_no_plot_file(fresh);
}

// Each case overflows one table on top of two drifts: 101 type-7 shifts against 100 entries, or a
// fit record with 15 labels against 14. Both end with status 1, their own message and no element
// table.
TEST(BuilderRun, TablesRefuseWhatTheyCannotHold) {
  struct Case {
    const char* what;
    std::function<void(TraceFile&)> add;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"shifts",
       [](TraceFile& f) {
         for (int i = 0; i < 101; ++i) f.add(7, "SH", {}, 3.0F + static_cast<float>(i));
       },
       " FOR002.DAT holds more than 100 axis shifts and slits.\n"},
      {"labels in a record",
       [](TraceFile& f) {
         f.fit("F", {2, 2, 0, 0}, 1, 1, 1, std::vector<std::string_view>(15));
       },
       " FOR002.DAT holds a fit record with more than 14 labels.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    suite_test::CurrentWorkDir dir;
    write_inputs();
    TraceFile f = two_drifts();
    c.add(f);
    f.write();
    const suite_test::ProgramRun r = dir.run("plotbuild");
    EXPECT_EQ(r.status(), 1);
    EXPECT_EQ(r.out, c.message);
    EXPECT_FALSE(dir.exists("FOR015.DAT"));
  }
}

// In the two cases FOR004.DAT is either absent or has a ZMIN that does not parse. Both give status
// 3 with the same not-found message. FOR001.DAT is written by hand, and the element table already
// exists by then, but no plot file does.
TEST(BuilderRun, DisplayFileMissingOrUnreadable) {
  for (const char* display : {"", "ZMIN      x1\n"}) {
    suite_test::CurrentWorkDir dir;
    two_drifts().write();
    dir.write("FOR001.DAT", "TITLE\n");
    if (*display != '\0') dir.write("FOR004.DAT", display);
    const suite_test::ProgramRun r = dir.run("plotbuild");
    EXPECT_EQ(r.status(), 3);
    EXPECT_EQ(r.out, " Display file (FOR004.DAT) not found.\n");
    EXPECT_TRUE(dir.exists("FOR015.DAT"));
    expect_no_plot_file(dir);
  }
}

TEST(BuilderRun, UnusableValuesEndTheRunBeforeAnyPlotFile) {
  struct Case {
    std::string display;
    float R66;
    std::string message;
  };
  // Each case breaks one check. ZMAX is equal to or below ZMIN. A scale is 0. A value lies beyond
  // the float range (1E40, 1E39). Or the ends fit a float but their difference does not: 3E38 -
  // (-3E38) = 6E38. The last case has the default display and R66 of 0.
  const Case cases[] = {
      {"ZMIN      5\nZMAX      5\n", 1, " ZMAX in FOR004.DAT must be above ZMIN.\n"},
      {"ZMIN      9\nZMAX      5\n", 1, " ZMAX in FOR004.DAT must be above ZMIN.\n"},
      {"XMPL      0\n", 1, " XMPL in FOR004.DAT must not be 0.\n"},
      {"YMPL      0\n", 1, " YMPL in FOR004.DAT must not be 0.\n"},
      {"ZMIN      -1E40\n", 1, " ZMIN in FOR004.DAT is out of range.\n"},
      {"APFAC     1E39\n", 1, " APFAC in FOR004.DAT is out of range.\n"},
      {"ZMIN      -3E38\nZMAX      3E38\n", 1, " ZMAX - ZMIN in FOR004.DAT is out of range.\n"},
      {"", 0, " R66 of an element is 0; the dispersion cannot be plotted.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    suite_test::CurrentWorkDir dir;
    Beam b;
    // Only the second drift carries the case's R66. The first uses the Beam default, which the
    // other cases show is accepted.
    b.R66 = c.R66;
    TraceFile f;
    f.add(3, "", {1}, 1.0F).add(3, "", {1}, 2.0F, b).write();
    write_inputs(c.display);
    const suite_test::ProgramRun r = dir.run("plotbuild");
    EXPECT_EQ(r.status(), 4);
    EXPECT_EQ(r.out, c.message);
    expect_no_plot_file(dir);
  }
}

// write_inputs is not called, so FOR001.DAT is missing and FOR004.DAT is empty. The abort at the
// open comes after FOR009.DAT's 91-byte header and FOR008.DAT are written. FOR010.DAT still holds
// its old content, so it has not been rewritten yet.
TEST(BuilderRun, MissingTitleCardFileIsFatalAfterTheLabelHeader) {
  suite_test::CurrentWorkDir dir;
  two_drifts().write();
  dir.write("FOR004.DAT", "");
  dir.write("FOR010.DAT", "old");
  suite_test::ProgramRun r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 128 + SIGABRT);
  // rfind with position 0 tests that stderr begins with the text.
  EXPECT_EQ(r.err.rfind("open: No such file or directory\n", 0), 0U) << r.err;
  EXPECT_EQ(dir.read("FOR009.DAT").size(), 91U);
  EXPECT_EQ(dir.read("FOR010.DAT"), "old");
  EXPECT_TRUE(dir.exists("FOR008.DAT"));

  // An empty title file present instead of a missing one also aborts, at the same point.
  dir.write("FOR001.DAT", "");
  r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 128 + SIGABRT);
  EXPECT_EQ(dir.read("FOR009.DAT").size(), 91U);
}

}  // namespace
