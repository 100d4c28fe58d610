/*
 * Tests sigmaview, which reads the element table FOR015.DAT and, answer by answer from standard
 * input, shows one element's sigma and transform block. A blank answer steps forward with wrap and
 * -1 steps back; a number finds the first element at or past that z, and a label is matched by its
 * first four characters. P copies every block shown afterwards into SIGMA.DAT under the plot title
 * from FOR009.DAT, and the file goes to ./print at the end. Each test builds its own directory
 * with write_element_table and compares the exact screen text.
 */
#include <gtest/gtest.h>

#include <string>

#include "element_table_fixture.h"
#include "tests/listers_terminal/lister_dir.h"

namespace listers_terminal_test {
namespace {

using suite_test::table_element;

// The only text before the first answer; there is no banner.
const std::string kPrompt = "\n Input or HELP<CR> ";
const std::string kHead = "     horz:                                    vert:\n";

// Beam start, a drift and a quadrupole whose vertical size is 0.
std::vector<plotfiles::ElementColumns> three_elements() {
  // The beam is the reference element: its z is 0 and the next z is 1, so its XMAX 2 and PXMAX 1
  // give horizontal emittance 2, and YMAX 4 and PYMAX 0.5 give vertical emittance 2.
  auto beam = table_element("*BEAM*    ", "", 0.0f);
  beam.XMAX = 2, beam.PXMAX = 1, beam.YMAX = 4, beam.PYMAX = 0.5f;
  beam.CX = 1, beam.CY = 1, beam.SPX = 1, beam.SPY = 1;
  auto drift = table_element("*DRIFT*   ", "D1", 1.0f);
  drift.X0 = 0.1f, drift.X0P = -0.2f, drift.Y0 = 0.3f, drift.Y0P = 0.4f;
  drift.XMAX = 2, drift.PXMAX = 1, drift.YMAX = 4, drift.PYMAX = 0.5f;
  drift.CX = 1, drift.SX = 1, drift.D = 0.5f, drift.CY = 1, drift.SY = 1;
  drift.SPX = 1, drift.DP = 0.25f, drift.SPY = 1;
  auto quad = table_element("*QUAD*    ", "Q1", 2.5f);
  // Only XMAX, PXMAX, SX and CX are set for the quad, so its vertical columns stay 0.
  quad.XMAX = 1, quad.PXMAX = 2, quad.SX = -0.5f, quad.CX = -1;
  return {beam, drift, quad};
}

const std::string kBeamBlock =
    "\n *BEAM*      z =  0.000 m          \n"
    " *SIGMA*\n"
    "  Zentren :        0.000 mm     0.000 mrad     0.000 mm     0.000 mrad\n"
    "  horz. Par. :     2.000 mm     1.000 mrad     0.000        0.0 deg (Ph.a.)\n"
    "  vert. Par. :     4.000 mm     0.500 mrad     0.000        0.0 deg (Ph.a.)\n"
    " *TRANSFORM 1*\n" +
    kHead +
    "     1.00000     0.00000     0.00000          1.00000     0.00000     0.00000\n"
    "     0.00000     1.00000     0.00000          0.00000     1.00000     0.00000\n";
// The 30.0 and 7.2 degrees fit sines of 2 × 1 / (2 × 2) = 0.5 and 2 × 1 / (4 × 4) = 0.125:
// emittance times SX or SY over the reference size times the element size. CX, SX and D head the
// first transform row, and SPX and DP the second.
const std::string kDriftBlock =
    "\n *DRIFT*     z =  1.000 m      D1  \n"
    " *SIGMA*\n"
    "  Zentren :        0.100 mm    -0.200 mrad     0.300 mm     0.400 mrad\n"
    "  horz. Par. :     2.000 mm     1.000 mrad     0.000       30.0 deg (Ph.a.)\n"
    "  vert. Par. :     4.000 mm     0.500 mrad     0.000        7.2 deg (Ph.a.)\n"
    " *TRANSFORM 1*\n" +
    kHead +
    "     1.00000     1.00000     0.50000          1.00000     1.00000     0.00000\n"
    "     0.00000     1.00000     0.25000          0.00000     1.00000     0.00000\n";
// A sine of 2 × -0.5 / (2 × 1) = -0.5 with the negative CX puts the phase at 210.0; YMAX 0 leaves
// the vertical phase at 0.0.
const std::string kQuadBlock =
    "\n *QUAD*      z =  2.500 m      Q1  \n"
    " *SIGMA*\n"
    "  Zentren :        0.000 mm     0.000 mrad     0.000 mm     0.000 mrad\n"
    "  horz. Par. :     1.000 mm     2.000 mrad     0.000      210.0 deg (Ph.a.)\n"
    "  vert. Par. :     0.000 mm     0.000 mrad     0.000        0.0 deg (Ph.a.)\n"
    " *TRANSFORM 1*\n" +
    kHead +
    "    -1.00000    -0.50000     0.00000          0.00000     0.00000     0.00000\n"
    "     0.00000     0.00000     0.00000          0.00000     0.00000     0.00000\n";
// zmax is the z of the last element; the label line lists only nonblank labels, each padded to
// four characters.
const std::string kIllegal =
    " Z > Zmax =   2.500 m or none of the listed labels found:\n"
    " D1    Q1  \n";

TEST(Sigmaview, StepsForwardAndBackward) {
  ListerDir dir;
  write_element_table(dir, three_elements());
  // Next from nothing is element 1 and wraps after the last; previous from
  // element 1 is the last.
  suite_test::ProgramRun run = dir.run("sigmaview", "\n\n\n\n-1\n-1\nQUIT\n");
  EXPECT_EQ(run.out, kPrompt + kBeamBlock + kPrompt + kDriftBlock + kPrompt + kQuadBlock + kPrompt +
                         kBeamBlock + kPrompt + kQuadBlock + kPrompt + kDriftBlock + kPrompt);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status(), 0);
  EXPECT_FALSE(dir.exists("SIGMA.DAT"));
  EXPECT_FALSE(dir.exists("print.log"));

  // -1 from the start shows the last element, and lowercase halt ends the run like QUIT.
  run = dir.run("sigmaview", "-1\nhalt\n");
  EXPECT_EQ(run.out, kPrompt + kQuadBlock + kPrompt);
}

TEST(Sigmaview, SearchByZAndLabel) {
  ListerDir dir;
  write_element_table(dir, three_elements());
  // 2 and 2.0 are the same z; 0.5 lies between two elements; D1 reads as a
  // number (an exponent without digits before it, 0): the next element;
  // labels count by their first four characters, case and all.
  const suite_test::ProgramRun run =
      dir.run("sigmaview", "2\n2.0\n0.5\nD1\nQ1  xx\nq1\n3\nHelp\nQUIT now\nquit\n");
  // q1, 3 past zmax 2.5, Help in mixed case and QUIT with trailing text each give the
  // illegal-input message; only quit ends the run.
  EXPECT_EQ(run.out, kPrompt + kQuadBlock + kPrompt + kQuadBlock + kPrompt + kDriftBlock + kPrompt +
                         kQuadBlock + kPrompt + kQuadBlock + kPrompt + kIllegal + kPrompt +
                         kIllegal + kPrompt + kIllegal + kPrompt + kIllegal + kPrompt);
}

TEST(Sigmaview, Help) {
  ListerDir dir;
  write_element_table(dir, three_elements());
  const std::string help =
      " Legal inputs are:\n"
      " z-coordinate in meters or desired label at which the Sigma- and\n"
      " R-matrices have to be shown.  Enter <CR> or -1<CR> for showing\n"
      " the matrices of the next or of the previous element respectively\n"
      " P<CR> produces a laser-output of all subsequent shown matrices.\n"
      " Enter HALT or QUIT to exit the program.\n"
      " In case the input is illegal, the following message appears:\n" +
      kIllegal;
  // HELP, h, H followed by text, and help each print the help, which ends with the illegal-input
  // message itself.
  const suite_test::ProgramRun run = dir.run("sigmaview", "HELP\nh\nH x\nhelp\n");
  EXPECT_EQ(run.out, kPrompt + help + kPrompt + help + kPrompt + help + kPrompt + help + kPrompt);
  EXPECT_EQ(run.status(), 0);
}

TEST(Sigmaview, NoLabelsGiveAnEmptyLabelLine) {
  ListerDir dir;
  write_element_table(dir, {table_element("*DRIFT*   ", "", 1.0f)});
  // 5 is past zmax 1, and with no labels the label line is empty.
  const suite_test::ProgramRun run = dir.run("sigmaview", "5\n");
  EXPECT_EQ(run.out,
            kPrompt + " Z > Zmax =   1.000 m or none of the listed labels found:\n\n" + kPrompt);
}

TEST(Sigmaview, ReportWrittenAndPrintedAtTheEnd) {
  ListerDir dir;
  write_element_table(dir, three_elements());
  write_plot_labels(dir, "BEAM LINE 1");
  // The end of the input ends the program like QUIT.
  const suite_test::ProgramRun run = dir.run("sigmaview", "\nP\n\np\nQ1\n");
  const std::string generated = " SIGMA.DAT data_file for laser printer generated.\n";
  // Each P prints the generated line and shows no block; the beam shown before the first P is not
  // written.
  EXPECT_EQ(run.out, kPrompt + kBeamBlock + kPrompt + generated + kPrompt + kDriftBlock + kPrompt +
                         generated + kPrompt + kQuadBlock + kPrompt);
  // Each written block gets its own title: a newline, the plot title padded to 80 characters (1 +
  // 11 + 68), then four newlines.
  const std::string title = "\n BEAM LINE 1" + std::string(68, ' ') + "\n\n\n\n";
  EXPECT_EQ(dir.read("SIGMA.DAT"), title + kDriftBlock + title + kQuadBlock);
  // ./print runs once, at the end, although P was given twice.
  EXPECT_EQ(dir.print_log(), "text SIGMA.DAT\n");
}

TEST(Sigmaview, ReferenceElementBeforeTheFirstNonzeroZ) {
  ListerDir dir;
  auto first = table_element("*BEAM*    ", "", 0.0f);
  first.XMAX = 2, first.PXMAX = 1;
  auto second = table_element("*DRIFT*   ", "", 0.0f);
  second.XMAX = 2, second.PXMAX = 2;  // emittance 4
  auto third = table_element("*DRIFT*   ", "", 1.0f);
  third.XMAX = 2, third.SX = 0.5f, third.CX = 1;
  write_element_table(dir, {first, second, third});
  // Elements 1 and 2 both sit at z 0, so element 2, just before the first nonzero z, is the
  // reference: a sine of 4 × 0.5 / (2 × 2) = 0.5 gives 30.0 degrees.
  suite_test::ProgramRun run = dir.run("sigmaview", "1\n");
  EXPECT_NE(run.out.find("  horz. Par. :     2.000 mm     0.000 mrad     0.000       30.0 deg"),
            std::string::npos)
      << run.out;
  // With a nonzero z at element 1, element 1 is the reference (emittance 2).
  first.Z = 0.5f;
  write_element_table(dir, {first, second, third});
  run = dir.run("sigmaview", "1\n");
  // Halving the emittance halves the sine to 0.25, which gives 14.5 degrees.
  EXPECT_NE(run.out.find("  horz. Par. :     2.000 mm     0.000 mrad     0.000       14.5 deg"),
            std::string::npos)
      << run.out;
}

// The horizontal phase advance of every element after the first, each on
// its "horz. Par." line.
std::vector<std::string> horizontal_phases(const std::string& out) {
  std::vector<std::string> phases;
  const std::string marker = "  horz. Par. :";
  // The phase field begins 38 characters after the marker and is 11 wide; searching from at + 1
  // moves past each marker found.
  for (std::size_t at = out.find(marker); at != std::string::npos; at = out.find(marker, at + 1)) {
    phases.push_back(out.substr(at + marker.size() + 38, 11));
  }
  // The first match belongs to the start element, which is dropped.
  phases.erase(phases.begin());
  return phases;
}

TEST(Sigmaview, PhaseAdvanceQuadrantsAndLimits) {
  // Element 1 is the reference (its z is not 0): emittance 0.8, alpha -0.75;
  // with XMAX 1 everywhere s = 0.8 SX and c = CX + 0.75 s.
  auto start = table_element("*BEAM*    ", "", 0.5f);
  start.XMAX = 1, start.PXMAX = 1, start.R12X = 0.6f;
  struct Case {
    float sx, cx, xmax;
    const char* phase;
  };
  // First case: s = 0.8 × 0.625 = 0.5 and c = 0.5 + 0.75 × 0.5 = 0.875, both positive, so 30.0.
  // The third case has the same s but c = -1 + 0.375 < 0, so 150.0.
  const Case cases[] = {
      {0.625f, 0.5f, 1, "       30.0"},    // s > 0, c > 0
      {0.625f, -0.25f, 1, "       30.0"},  // alpha turns c positive
      {0.625f, -1, 1, "      150.0"},      // s > 0, c < 0
      {-0.625f, -0.5f, 1, "      210.0"},  // s < 0, c < 0
      {-0.625f, 1, 1, "      330.0"},      // s < 0, c > 0
      {2, 0, 1, "       90.0"},            // s limited to 1
      {0.625f, 1, 0, "        0.0"},       // no beam size: no quotient
  };
  std::vector<plotfiles::ElementColumns> elements{start};
  std::vector<std::string> expected;
  std::string input;
  for (const Case& c : cases) {
    auto e = table_element("*DRIFT*   ", "", 1.0f);
    e.SX = c.sx, e.CX = c.cx, e.XMAX = c.xmax;
    elements.push_back(e);
    expected.push_back(c.phase);
    input += "\n";
  }
  ListerDir dir;
  write_element_table(dir, elements);
  // Eight blank answers show the start element and the seven cases in order; the end of input then
  // ends the run.
  const suite_test::ProgramRun run = dir.run("sigmaview", input + "\n");
  EXPECT_EQ(horizontal_phases(run.out), expected) << run.out;
}

TEST(Sigmaview, UnusableElementTable) {
  // Counts of 0, 2001 and -3 each give the message with status 0.
  for (int indmax : {0, 2001, -3}) {
    ListerDir dir;
    write_element_table(dir, three_elements(), {}, indmax);
    const suite_test::ProgramRun run = dir.run("sigmaview", "\n");
    EXPECT_EQ(run.out, " Run Kelvarion first.\n") << indmax;
    EXPECT_EQ(run.status(), 0);
  }
  ListerDir dir;
  // These 16 bytes as the whole of FOR015.DAT also give the message.
  dir.write("FOR015.DAT", std::string("\0\0\0\x08MMMMMMMM\0\0\0\x08", 16));
  suite_test::ProgramRun run = dir.run("sigmaview", "\n");
  EXPECT_EQ(run.out, " Run Kelvarion first.\n");
  EXPECT_EQ(run.status(), 0);

  // An element-columns record shorter than the count says ends the program.
  write_element_table(dir, three_elements(), {}, 4);
  run = dir.run("sigmaview", "\n");
  // The table is read before the first prompt, so not even the prompt appears.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(
      run.err.rfind("do_us: off end of record\napparent state: unit 15 named FOR015.DAT\n", 0), 0u)
      << run.err;
  EXPECT_EQ(run.status(), 134);

  // An empty file, and below it a missing one, are each fatal for sigmaview, naming unit 15.
  dir.write("FOR015.DAT", "");
  run = dir.run("sigmaview", "\n");
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("end of file\napparent state: unit 15 named FOR015.DAT\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.status(), 134);

  std::filesystem::remove(dir.path() / "FOR015.DAT");
  run = dir.run("sigmaview", "\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind(
                "open: No such file or directory\napparent state: unit 15 named FOR015.DAT\n", 0),
            0u);
  EXPECT_EQ(run.status(), 134);
}

TEST(Sigmaview, UnreadablePlotLabelFileStopsWithoutReport) {
  ListerDir dir;
  write_element_table(dir, three_elements());
  std::filesystem::create_directory(dir.path() / "FOR009.DAT");  // opens, but reads fail
  const suite_test::ProgramRun run = dir.run("sigmaview", "P\n\n");
  // P reads the plot labels at once; the failing read prints the message and ends the run with
  // status 0, before any block is shown.
  EXPECT_EQ(run.out, kPrompt + " Run Kelvarion first.\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status(), 0);
  EXPECT_FALSE(dir.exists("SIGMA.DAT"));
  EXPECT_FALSE(dir.exists("print.log"));
}

TEST(Sigmaview, ReportWithoutPlotLabelFileIsFatal) {
  ListerDir dir;
  write_element_table(dir, three_elements());
  const suite_test::ProgramRun run = dir.run("sigmaview", "P\n");
  // Only the first prompt appears; P then fails to open FOR009.DAT on unit 9, and the run ends
  // with status 134.
  EXPECT_EQ(run.out, kPrompt);
  EXPECT_EQ(run.err.rfind(
                "open: No such file or directory\napparent state: unit 9 named FOR009.DAT\n", 0),
            0u);
  EXPECT_EQ(run.status(), 134);
}

}  // namespace
}  // namespace listers_terminal_test
