/*
 * Tests secordtab, which reads second-order records from FOR000.DAT and at each prompt shows, for
 * one element, the six largest components per coordinate, each coded by its coordinate i and the
 * pair jk. A blank answer steps forward and wraps to the first element, and -1 steps back. A
 * number finds the first element at or past that z, counting from the current position; other text
 * finds a label by its first four characters. Each test builds its file with
 * write_second_order_file and compares the exact screen text, stderr and status.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/listers_terminal/lister_dir.h"
#include "tests/listers_terminal/second_order_fixture.h"

namespace listers_terminal_test {
namespace {

// Printed once at the start, before FOR000.DAT is read; a missing file ends the run right after
// it.
const std::string kStart =
    "  \n"
    " Table of 6 largest second order beam components per coordinate.\n"
    " (components = Tijk * Xj * Xk , Xi = initial beam parameters.)\n"
    " ===============================================================\n";
// Shown before each answer; both QUIT and quit end the run with status 0.
const std::string kPrompt = "\n Input: z_coordinate in m or label (<CR>: next, QUIT: exit) ";
// Printed for a z past the last element, such as 12 against B1 at 5 m, and for a blank answer on a
// file with no elements.
const std::string kNotFound = " z groesser als zmax oder unbekanntes Label.\n";

// Components print in falling magnitude, so T126 = -2.25 comes before T111 = 1.5; the code reads i
// first, then j and k.
const std::string kDriftTable =
    "\n    *DRIFT*     1.000 m       D1  \n"
    "\n    *1 26*       *1 11*\n"
    "   -2.2500       1.5000\n";
const std::string kQuadTable =
    "\n    *QUAD*      2.000 m       Q1  \n"
    "\n    *3 33*\n"
    "    0.2500\n";
// T212 is stored with j = 1 and k = 2 and prints as *2 12*.
const std::string kBendTable =
    "\n    *BEND*      5.000 m       B1  \n"
    "\n    *2 12*\n"
    "   10.0000\n";

// D1 at 1 m, Q1 at 2 m and B1 at 5 m; item types 3, 5 and 4 show as DRIFT, QUAD and BEND.
void write_three_elements(const ListerDir& dir) {
  write_second_order_file(dir,
                          {matrix_element(3, 1.0f, "D1", 0, {{1, 1, 1, 1.5f}, {1, 2, 6, -2.25f}}),
                           matrix_element(5, 2.0f, "Q1", 0, {{3, 3, 3, 0.25f}}),
                           matrix_element(4, 5.0f, "B1", 0, {{2, 1, 2, 10.0f}})});
}

TEST(Secordtab, BlankAnswersWalkAndWrapWithoutMessage) {
  ListerDir dir;
  write_three_elements(dir);
  const suite_test::ProgramRun run = dir.run("secordtab", "\n\n\n\nQUIT\n");
  // The fourth blank answer wraps from B1 back to D1 with no message.
  EXPECT_EQ(run.out, kStart + kPrompt + kDriftTable + kPrompt + kQuadTable + kPrompt + kBendTable +
                         kPrompt + kDriftTable + kPrompt);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status(), 0);
}

TEST(Secordtab, SearchByZAndLabelFromTheCurrentPosition) {
  ListerDir dir;
  write_three_elements(dir);
  // 1.5 takes Q1; 0.5 then takes the next element B1, not D1 at 1 m; after
  // B1 the search for 1 wraps to D1; "Q1" with more
  // text counts by its first four characters; 12 means 12.0 m: not found,
  // and the next blank answer starts at the first element.
  const suite_test::ProgramRun run = dir.run("secordtab", "1.5\n0.5\n1\nQ1  xyz\n12\n\nquit\n");
  EXPECT_EQ(run.out, kStart + kPrompt + kQuadTable + kPrompt + kBendTable + kPrompt + kDriftTable +
                         kPrompt + kQuadTable + kPrompt + kNotFound + kPrompt + kDriftTable +
                         kPrompt);
  EXPECT_EQ(run.status(), 0);
}

TEST(Secordtab, PreviousElement) {
  ListerDir dir;
  write_three_elements(dir);
  // -1 before any element and right after the first: no table, and the next
  // blank answer shows the first element.  After B1, -1 shows Q1.
  const suite_test::ProgramRun run = dir.run("secordtab", "-1\n\n-1\n\nB1\n-1\n-1\nQUIT\n");
  // The final -1 steps back again, from Q1 to D1.
  EXPECT_EQ(run.out, kStart + kPrompt + kPrompt + kDriftTable + kPrompt + kPrompt + kDriftTable +
                         kPrompt + kBendTable + kPrompt + kQuadTable + kPrompt + kDriftTable +
                         kPrompt);
}

TEST(Secordtab, LabelNotFoundAndDigitLabelIsAZ) {
  ListerDir dir;
  write_second_order_file(dir,
                          {matrix_element(3, 1.0f, "D1", 0, {{1, 1, 1, 1.5f}, {1, 2, 6, -2.25f}}),
                           matrix_element(5, 9999.0f, "1234", 0, {})});
  // "1234" is read as a z; the element at 9999 m matches any label answer.
  const suite_test::ProgramRun run = dir.run("secordtab", "XX\n1234\nD1\nQUIT\n");
  // z = 9999 is too wide for its field and prints as asterisks; with no components, the block has
  // no code lines.
  const std::string far = "\n    *QUAD*    ******* m       1234\n";
  // XX finds the far element, 1234 finds it as a z, and D1 found by label wraps back to the first
  // element.
  EXPECT_EQ(run.out, kStart + kPrompt + far + kPrompt + far + kPrompt + kDriftTable + kPrompt);
}

TEST(Secordtab, PicksOrderCountAndWideValues) {
  ListerDir dir;
  write_second_order_file(dir, {matrix_element(18, 0.5f, "S1", 0,
                                               {// x: seven nonzero values, two of equal magnitude
                                                {1, 1, 1, 1.0f},
                                                {1, 1, 2, -3.0f},
                                                {1, 2, 2, 3.0f},
                                                {1, 1, 3, 0.5f},
                                                {1, 6, 6, 0.25f},
                                                {1, 5, 6, 0.125f},
                                                {1, 4, 4, 0.0625f},
                                                // x': three values, one too wide for F10.4
                                                {2, 1, 1, 100000.0f},
                                                {2, 2, 3, 2.0f},
                                                {2, 3, 3, -1.0f},
                                                // l: minus ten thousand does not fit either
                                                {5, 1, 6, -10000.0f},
                                                {5, 6, 6, 9999.5f}})});
  const suite_test::ProgramRun run = dir.run("secordtab", "\nQUIT\n");
  // Row x lists six of its seven values and drops 0.0625, showing the tie of 3 and -3 as *1 22*
  // before *1 12*. One value too wide for F10.4 switches the whole x' row to another format:
  // 100000 as 0.100E+06 and 2 as 2.00. The l row does the same for -10000 and 9999.5. Coordinates
  // without components get no lines.
  EXPECT_EQ(run.out,
            kStart + kPrompt +
                "\n    *SEXT*      0.500 m       S1  \n"
                "\n    *1 22*       *1 12*       *1 11*       *1 13*       *1 66*       *1 56*\n"
                "    3.0000      -3.0000       1.0000       0.5000       0.2500       0.1250\n"
                "\n    *2 11*       *2 23*       *2 33*\n"
                " 0.100E+06     2.00        -1.00    \n"
                "\n    *5 16*       *5 66*\n"
                "-0.100E+05    0.100E+05\n" +
                kPrompt);
}

TEST(Secordtab, RotatedFrameKeepsTheCoordinateInTheCode) {
  ListerDir dir;
  write_second_order_file(
      dir,
      {matrix_element(5, 1.0f, "Q1", 90.0f, {{1, 1, 1, 2.0f}, {3, 1, 2, 4.0f}, {5, 6, 6, 1.0f}})});
  const suite_test::ProgramRun run = dir.run("secordtab", "\nQUIT\n");
  // With TOTROT 90, T111 = 2 shows under *3 11*, T312 = 4 shows as -4 under *1 12*, and T566 keeps
  // its place.
  EXPECT_EQ(run.out, kStart + kPrompt +
                         "\n    *QUAD*      1.000 m       Q1  \n"
                         "\n    *1 12*\n"
                         "   -4.0000\n"
                         "\n    *3 11*\n"
                         "    2.0000\n"
                         "\n    *5 66*\n"
                         "    1.0000\n" +
                         kPrompt);
}

TEST(Secordtab, TypeCodeWithoutNameShowsBlanks) {
  ListerDir dir;
  write_second_order_file(
      dir, {matrix_element(5, 1.0f, "Q1", 0, {}), matrix_element(7, 2.0f, "AX", 0, {})});
  const suite_test::ProgramRun run = dir.run("secordtab", "AX\nQ1\nAX\nQUIT\n");
  // Item type 7 has no name, so the kind field is blank. Each label search starts after the
  // current element and wraps, so Q1 wraps to element 1 and the second AX finds element 2 again.
  const std::string unnamed = "\n                2.000 m       AX  \n";
  EXPECT_EQ(run.out, kStart + kPrompt + unnamed + kPrompt +
                         "\n    *QUAD*      1.000 m       Q1  \n" + kPrompt + unnamed + kPrompt);
}

TEST(Secordtab, MissingFileStopsAfterTheStartLines) {
  ListerDir dir;
  // With no FOR000.DAT the run gives only the start lines: no prompt, empty stderr and status 0.
  const suite_test::ProgramRun run = dir.run("secordtab", "\n");
  EXPECT_EQ(run.out, kStart);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status(), 0);
}

TEST(Secordtab, HeaderOnlyFileHasNoElements) {
  ListerDir dir;
  write_second_order_file(dir, {});
  const suite_test::ProgramRun run = dir.run("secordtab", "\n-1\nQUIT\n");
  // The blank answer finds no element and prints the not-found message; -1 prints nothing before
  // the next prompt.
  EXPECT_EQ(run.out, kStart + kPrompt + kNotFound + kPrompt + kPrompt);
}

TEST(Secordtab, ShortRecordEndsTheSearchSilently) {
  ListerDir dir;
  write_three_elements(dir);
  // A record of only 20 bytes after the three elements.
  {
    // kOld with append access reopens the written file and adds one record after the three
    // elements: a 4-byte integer, a float, four text bytes and two floats.
    rec::open(43, dir.file("FOR000.DAT"), rec::OpenStatus::kOld, rec::Form::kUnformatted,
              rec::Access::kAppend);
    rec::write_record(43, std::int32_t{3}, 8.0f, rec::Text<4>("X"), 0.0f, 1.0f);
    rec::close(43);
  }
  const suite_test::ProgramRun run = dir.run("secordtab", "B1\n\n\nQUIT\n");
  // After B1, the blank answer meets the short record and shows nothing; the next blank starts
  // over at D1.
  EXPECT_EQ(run.out, kStart + kPrompt + kBendTable + kPrompt + kPrompt + kDriftTable + kPrompt);
}

TEST(Secordtab, FatalEndsWithoutAnswerOrHeader) {
  {
    ListerDir dir;
    write_three_elements(dir);
    const suite_test::ProgramRun run = dir.run("secordtab", "\n");
    // One blank answer, then standard input ends at the second prompt; the read on unit 5 fails
    // fatally with status 134.
    EXPECT_EQ(run.out, kStart + kPrompt + kDriftTable + kPrompt);
    EXPECT_EQ(run.err,
              "read sfe: end of file\napparent state: unit 5 (unnamed)\nlast format: "
              "(A20)\nlately reading sequential formatted external IO\n")
        << run.err;
    EXPECT_EQ(run.status(), 134);
  }
  {
    ListerDir dir;
    // An empty FOR000.DAT fails on its header read before any prompt, naming unit 0.
    dir.write("FOR000.DAT", "");
    const suite_test::ProgramRun run = dir.run("secordtab", "\n");
    EXPECT_EQ(run.out, kStart);
    EXPECT_NE(run.err.find("end of file\napparent state: unit 0 named FOR000.DAT\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.status(), 134);
  }
}

}  // namespace
}  // namespace listers_terminal_test
