// elemlist's table path: Kelvarion's binary FOR002.DAT makes elemlist list
// the element table FOR015.DAT, one row per element by its kind.
#include <gtest/gtest.h>

#include <string>

#include "element_table_fixture.h"
#include "plotfiles/element_trace_file.h"
#include "tests/listers_terminal/lister_dir.h"

namespace listers_terminal_test {
namespace {

using suite_test::table_element;

// Printed after 23 rows on screen when more element rows follow; a blank answer goes on to the
// next page.
const std::string kContinue = "<CR> for continue ";
// Asked once the rows and the total are shown; yes or Y writes ELEMENT.DAT, while no skips both
// the file and the printer question.
const std::string kFileQuestion = " ===> Output to file ELEMENT.DAT [Y/N] ? ";
const std::string kPrinterQuestion = " ===> Output to printer [Y/N] ? ";

// Kelvarion's header record, whose unit words 2 and 4 are "MR".  Read as
// text, its first line ends at the first newline byte: here in AMP (8.625 is
// 41 0A 00 00).
void write_binary_element_file(const ListerDir& dir) {
  plotfiles::TraceHeaderRecord header;
  const char* words[] = {"MM", "MR", "CM", "MR", "CM", "PC", "DEG", "M", "KG", "MR", "GEV"};
  // XDIME takes the eleven words in order, one per slot.
  for (int i = 0; i < 11; ++i) header.XDIME[static_cast<std::size_t>(i)] = words[i];
  header.AMP = 8.625f;
  constexpr int kUnit = 46;
  // Unit 46 is opened unformatted, so the header goes into FOR002.DAT as a binary record, and it
  // is closed before elemlist reads the file.
  rec::open(kUnit, dir.file("FOR002.DAT"), rec::OpenStatus::kUnknown, rec::Form::kUnformatted);
  plotfiles::write_trace_header(kUnit, header);
  rec::close(kUnit);
}

// Builds a table element of the given kind and label at z 0, then sets the five columns that the
// listing prints.
plotfiles::ElementColumns row(std::string_view kind, std::string_view label, float leng, float ap,
                              float b, float xn, float ang) {
  auto e = table_element(kind, label, 0.0f);
  // The comma operator runs the five assignments left to right as one statement.
  e.LENG = leng, e.AP = ap, e.B = b, e.XN = xn, e.ANG = ang;
  return e;
}

std::vector<plotfiles::ElementColumns> every_kind() {
  // One element per kind. BEAM shows ANG in GeV, ROTAT shows LENG in Deg and then AP, B and XN, Z
  // RO shows ANG in Deg, SLIT shows ANG before AP, SP CH shows B in A and XN in MHz, and RF CAV
  // shows only its label. SCINT, with length 7, gets no row at all. A blank label prints as four
  // spaces between quotes.
  return {row("*BEAM*    ", "", 0, 0, 0, 0, 0.6f),
          row("*DRIFT*   ", "D1", 1.5f, 0, 0, 0, 0),
          row("*QUAD*    ", "Q1", 0.5f, 30, -1.25f, 0, 0),
          row("*EQUAD*   ", "E1", 0.25f, 20, 2.5f, 0, 0),
          row("*BEND*    ", "B1", 2, 25, 10, 0.5f, 22.5f),
          row("*E-PRISM* ", "P1", 1, 5, 3, 0.25f, 45),
          row("*ROTAT*   ", "R1", 10, 0.5f, 0, 0.1f, 0),
          row("*Z RO*    ", "", 0, 0, 0, 0, 90),
          row("*ACC*     ", "A1", 3, 10, 1.5f, 0, 0),
          row("*SCINT*   ", "", 7, 0, 0, 0, 0),
          row("*SP CH*   ", "", 0.1f, 0, 2, 3.5f, 100),
          row("*RF CAV*  ", "RF", 0.4f, 0, 0, 0, 0),
          row("*SLIT*    ", "S1", 0, 6, 0, 0, 4),
          row("*MATRIX*  ", "", 0.75f, 0, 0, 0, 0),
          row("*FRINGE*  ", "F1", 1, 2, 3, 4, 5),
          row("*SOLO*    ", "S2", 0.5f, -10, 4, 0, 0)};
}

// Only the lengths of drifts, magnets, prisms, accelerators and matrices
// count: 1.5 + 0.5 + 0.25 + 2 + 1 + 3 + 0.75 + 0.5.
const std::string kEveryKindRows =
    "*BEAM*      \"    \"      0.6000 GeV \n"
    "*DRIFT*     \"D1  \"      1.5000 m \n"
    "*QUAD*      \"Q1  \"      0.5000 m      30.00 mm  -1.25000 kG\n"
    "*EQUAD*     \"E1  \"      0.2500 m      20.00 mm   2.50000 kV/cm\n"
    "*BEND*      \"B1  \"      2.0000 m      25.00 mm  10.00000 kG    0.5000  22.50 Deg\n"
    "*E-PRISM*   \"P1  \"      1.0000 m     5.00 mm   3.00000 kV/cm  0.2500  45.00 Deg\n"
    "*ROTAT*     \"R1  \"     10.0000 Deg   0.50000   0.00000   0.10000\n"
    "*Z RO*      \"    \"     90.0000 Deg\n"
    "*ACC*       \"A1  \"      3.0000 m      10.00 mm   1.50000 GeV \n"
    "*SP CH*     \"    \"      0.1000 m     2.0000 A       3.50 MHz     100.0\n"
    "*RF CAV*    \"RF  \"\n"
    "*SLIT*      \"S1  \"      0.0000 m       4.00 mm      6.00 mm\n"
    "*MATRIX*    \"    \"      0.7500 m \n"
    "*FRINGE*    \"F1  \"      1.0000   2.00000   3.00000   4.00000   5.00000\n"
    "*SOLO*      \"S2  \"      0.5000 m     -10.00 mm   4.00000 kG\n"
    "*LENGTH*                9.5000 m \n";

TEST(ElemlistTable, EveryKindOnScreenInTheFileAndPrinted) {
  ListerDir dir;
  write_binary_element_file(dir);
  write_element_table(dir, every_kind());
  write_plot_labels(dir, "BEAM LINE 1");
  const suite_test::ProgramRun run = dir.run("elemlist", "yes\ny\n");
  // The answers come through a pipe and are not echoed, so the two questions follow each other
  // with nothing between them.
  EXPECT_EQ(run.out, kEveryKindRows + kFileQuestion + kPrinterQuestion);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status(), 0);
  // The file opens with the plot title padded to 81 characters (1 + 11 + 69 here), then two blank
  // lines, then the same rows as on screen.
  EXPECT_EQ(dir.read("ELEMENT.DAT"),
            " BEAM LINE 1" + std::string(69, ' ') + "\n\n\n" + kEveryKindRows);
  // ./print is called once, with text and the file name.
  EXPECT_EQ(dir.print_log(), "text ELEMENT.DAT\n");
}

TEST(ElemlistTable, OnlyAYAlonePrints) {
  ListerDir dir;
  write_binary_element_file(dir);
  write_element_table(dir, every_kind());
  write_plot_labels(dir, "T");
  // Both runs share one directory. A printer answer of yes, and an input that ends before the
  // printer question, both print nothing, yet the file is written each time.
  for (const char* input : {"Y\nyes\n", "Y\n"}) {
    const suite_test::ProgramRun run = dir.run("elemlist", input);
    EXPECT_EQ(run.out, kEveryKindRows + kFileQuestion + kPrinterQuestion);
    EXPECT_TRUE(dir.exists("ELEMENT.DAT"));
    EXPECT_FALSE(dir.exists("print.log"));
  }
  // Answering no to the file question needs no plot-label file, and it gets neither the printer
  // question nor ELEMENT.DAT.
  ListerDir declined;
  write_binary_element_file(declined);
  write_element_table(declined, every_kind());
  const suite_test::ProgramRun run = declined.run("elemlist", "no\n");
  EXPECT_EQ(run.out, kEveryKindRows + kFileQuestion);
  EXPECT_FALSE(declined.exists("ELEMENT.DAT"));
}

// Expected screen text of n unlabeled 1 m drifts.
std::string drift_rows(int n) {
  std::string rows;
  for (int i = 0; i < n; ++i) rows += "*DRIFT*     \"    \"      1.0000 m \n";
  return rows;
}

TEST(ElemlistTable, PagesPastTwentyTwoButNeverBeforeTheTotal) {
  ListerDir dir;
  write_binary_element_file(dir);
  write_element_table(dir, std::vector(22, row("*DRIFT*   ", "", 1, 0, 0, 0, 0)));
  suite_test::ProgramRun run = dir.run("elemlist", "N\n");
  // 22 rows plus the total make 23 lines, so no continue prompt appears.
  EXPECT_EQ(run.out, drift_rows(22) + "*LENGTH*               22.0000 m \n" + kFileQuestion);

  write_element_table(dir, std::vector(24, row("*DRIFT*   ", "", 1, 0, 0, 0, 0)));
  // With 24 elements the prompt comes after the 23rd row; the blank answer goes on, and N declines
  // the file.
  run = dir.run("elemlist", "\nN\n");
  EXPECT_EQ(run.out, drift_rows(23) + kContinue + drift_rows(1) +
                         "*LENGTH*               24.0000 m \n" + kFileQuestion);
  // The file pass does not page.
  write_plot_labels(dir, "T");
  // The answers are go on, Y for the file and N for the printer. The file holds all 24 rows with
  // no prompt between them, under the title T padded to 81 characters (1 + 1 + 79).
  run = dir.run("elemlist", "\nY\nN\n");
  EXPECT_EQ(dir.read("ELEMENT.DAT"), " T" + std::string(79, ' ') + "\n\n\n" + drift_rows(24) +
                                         "*LENGTH*               24.0000 m \n");
  // The end of the input at the continue prompt ends the program.
  run = dir.run("elemlist", "");
  // Output stops at the prompt: no further row, no total and no file question.
  EXPECT_EQ(run.out, drift_rows(23) + kContinue);
  EXPECT_EQ(run.status(), 0);
}

TEST(ElemlistTable, NoUsableElementTable) {
  ListerDir dir;
  write_binary_element_file(dir);
  // Without FOR015.DAT, elemlist prints only the message and exits with status 0.
  suite_test::ProgramRun run = dir.run("elemlist", "");
  EXPECT_EQ(run.out, " Run Kelvarion first\n");
  EXPECT_EQ(run.status(), 0);
  // An indmax of 0 or of 2001 given to write_element_table gives the same message as a missing
  // table.
  for (int indmax : {0, 2001}) {
    write_element_table(dir, every_kind(), {}, indmax);
    run = dir.run("elemlist", "");
    EXPECT_EQ(run.out, " Run Kelvarion first\n") << indmax;
    EXPECT_EQ(run.status(), 0);
  }
  // An empty FOR015.DAT, unlike a missing one, is fatal: no output, an end-of-file error naming
  // unit 15, and status 134.
  dir.write("FOR015.DAT", "");
  run = dir.run("elemlist", "");
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("end of file\napparent state: unit 15 named FOR015.DAT\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.status(), 134);
}

TEST(ElemlistTable, UnreadablePlotLabelFileEndsBeforeThePrinterQuestion) {
  ListerDir dir;
  write_binary_element_file(dir);
  write_element_table(dir, every_kind());
  std::filesystem::create_directory(dir.path() / "FOR009.DAT");  // opens, but reads fail
  const suite_test::ProgramRun run = dir.run("elemlist", "Y\nY\n");
  // The file question is asked and answered Y; the failing plot-label read then prints the message
  // in place of the printer question.
  EXPECT_EQ(run.out, kEveryKindRows + kFileQuestion + " Run Kelvarion first\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status(), 0);
  // Nothing is written into ELEMENT.DAT and ./print is never called, although the status stays 0.
  EXPECT_EQ(dir.read("ELEMENT.DAT"), "");
  EXPECT_FALSE(dir.exists("print.log"));
}

TEST(ElemlistTable, FileQuestionWithoutPlotLabelFileIsFatal) {
  ListerDir dir;
  write_binary_element_file(dir);
  write_element_table(dir, every_kind());
  // Without FOR009.DAT, the Y answer leads to a failed open on unit 9.
  const suite_test::ProgramRun run = dir.run("elemlist", "Y\n");
  EXPECT_EQ(run.out, kEveryKindRows + kFileQuestion);
  // rfind at position 0 checks that stderr begins with this text.
  EXPECT_EQ(run.err.rfind(
                "open: No such file or directory\napparent state: unit 9 named FOR009.DAT\n", 0),
            0u);
  EXPECT_EQ(run.status(), 134);
}

}  // namespace
}  // namespace listers_terminal_test
