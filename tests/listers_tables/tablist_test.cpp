// tablist through a pipe: the screen records, the keyword cycle and the
// three output modes with their report files and the print command.
#include <gtest/gtest.h>

#include <string>

#include "tests/listers_tables/fixtures.h"

namespace listers_tables_test {
namespace {

// SetUp writes this title to FOR009.DAT, and both the expected title row and every expected
// title_block are built from the same string, so changing it here keeps them in step.
constexpr const char* kTitle = "BEAM LINE 1";

// The start of every tablist run, up to the first keyword field.
std::string screen_start() {
  // The first keyword field is where every run first reads input, so each test appends only what
  // its own input produces after it.
  return screen_setup() + title_row(kTitle) + keyword_prompt() + keyword_field();
}

// Each field has its own value, so each row of kBeamRows can be traced back to it. For example,
// epsx 2.862 matches 2.5 × 1.2 × sqrt(1 − 0.3²) = 3.0 × 0.9539, and epsy 2.388 matches 3.0 × 0.8 ×
// sqrt(1 − 0.1²).
plotfiles::StartBeamRecord start_beam() {
  plotfiles::StartBeamRecord b;
  b.Z = 0.0F;
  b.XMAX = 2.5F;
  b.PXMAX = 1.2F;
  b.R12X = -0.3F;
  b.YMAX = 3.0F;
  b.PYMAX = 0.8F;
  b.R34 = 0.1F;
  b.D = 0.5F;
  b.DP = 0.02F;
  b.P = 1.2345F;
  b.DELP = 0.1F;
  b.DIM1 = "m ";
  b.DIM2 = "mm";
  b.DIM3 = "% ";
  b.DIM5 = "GeV ";
  return b;
}

// The 13 rows of the BEAM table for start_beam().
constexpr const char* kBeamRows =
    "     z        0.000 m \n"
    "     x        2.500 mm\n"
    "     x'       1.200 mrad\n"
    "     r12     -0.300\n"
    "     epsx     2.862 mmmrad\n"
    "     y        3.000 mm\n"
    "     y'       0.800 mrad\n"
    "     r34      0.100\n"
    "     epsy     2.388 mmmrad\n"
    "     R16      0.500 mm/% \n"
    "     R26      0.020 mrad/% \n"
    "     p      1.23450 GeV/c\n"
    "     dp/p     0.100 % \n";

// This heading is used in report files. On the screen the same heading comes after a space and an
// erase sequence, and has four leading spaces instead of five.
const std::string kBeamFileHeading = "\n     INITIAL  BEAM  CONDITION\n\n";

std::string title_block(std::string_view title) {
  std::string line(79, ' ');
  line.replace(0, title.size(), title);
  return "\n " + line + "\n\n\n";
}

class TablistTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write_plot_title(dir_, kTitle);
    write_start_beam(dir_, start_beam());
    // The five numbers show up in kBendsRow in the same order: 1.000 m, 30.0 mm, 12.5000 kG, n =
    // 0.500, B.A = 22.50 deg.
    write_magnets(dir_, {magnet("*BEND*    ", "B1", 1.0F, 30.0F, 12.5F, 0.5F, 22.5F)});
    // The print tests read print.log and printed.1 after the run. FailingPrintCommandIsIgnored
    // deletes the "print" file to make the command fail.
    write_print_stand_in(dir_);
  }
  suite_test::ProgramRun tablist(const std::string& input) { return dir_.run("tablist", input); }

  suite_test::WorkDir dir_;
};

TEST_F(TablistTest, ScreenAtStartAndExitAtEmptyLineOrEndOfInput) {
  const std::string expected = screen_start() + exit_record();
  // End of input and an empty line both end the run at the first keyword field, with the exit
  // record and status 0.
  for (const char* input : {"", "\n"}) {
    const suite_test::ProgramRun r = tablist(input);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.status(), 0);
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(TablistTest, WithoutPlotLabelFileAsksForARunFirst) {
  // Without FOR009.DAT the message is the only output: no screen setup and no title row are
  // written.
  std::filesystem::remove(dir_.path() / "FOR009.DAT");
  const suite_test::ProgramRun r = tablist("be\n");
  EXPECT_EQ(r.out, " You have to run Kelvarion first.\n");
  EXPECT_EQ(r.status(), 0);
}

TEST_F(TablistTest, PlotLabelFileEndingBeforeItsTitleIsAFatalFailure) {
  // An empty file and a file whose only line is a "Zmin" line both fail on unit 9 with format
  // (A79) before anything reaches stdout.
  for (const char* content : {"", " Zmin=  0.00 m\n"}) {
    dir_.write("FOR009.DAT", content);
    const suite_test::ProgramRun r = tablist("be\n");
    EXPECT_EQ(r.out, "") << content;
    EXPECT_NE(r.status(), 0) << content;
    EXPECT_NE(r.err.find("read sfe: end of file\napparent state: unit 9 named FOR009.DAT\n"
                         "last format: (A79)\n"),
              std::string::npos)
        << r.err;
  }
}

TEST_F(TablistTest, BeamTableOnTheScreen) {
  const suite_test::ProgramRun r = tablist("be\n");
  EXPECT_EQ(r.out, screen_start() + " " + esc("[0J") + "    INITIAL  BEAM  CONDITION\n\n" +
                       kBeamRows + keyword_field() + exit_record());
}

TEST_F(TablistTest, ShortStartBeamRecordEndsTheProgramAfterTheNoDataLines) {
  // A 40-byte record still shows the heading, then the no-data lines end the run with status 0.
  // The second input line "b" is never read as a keyword.
  write_start_beam_bytes(dir_, std::string(40, '\0'));
  const suite_test::ProgramRun r = tablist("be\nb\n");
  EXPECT_EQ(r.out, screen_start() + " " + esc("[0J") + "    INITIAL  BEAM  CONDITION\n\n" +
                       no_data() + exit_record());
  EXPECT_EQ(r.status(), 0);
}

TEST_F(TablistTest, UnknownKeywordAsksAgainAtTheKeywordField) {
  // "be" selects BEAM but "bea" selects nothing, so the prompt returns to the keyword field.
  const suite_test::ProgramRun r = tablist("bea\n");
  EXPECT_EQ(r.out, screen_start() + no_match() + keyword_field() + exit_record());
}

const std::string kPrintMessage =
    " " + esc("[0J") + esc("[4;0H") + " requested kelvarion data will be queued for printing\n";
const std::string kBendsFileHeading = "\n" + std::string(24, ' ') + "BENDING MAGNETS\n\n";
const std::string kBendsRow =
    "*BEND*    B1     1.000 m     30.0 mm   12.5000 kG  n =   0.500  B.A = 22.50 deg \n";

// This is written after each table in print mode: 70 spaces, then the cursor moves to row 4 and a
// line names the table file appended to OUTPUT.DAT.
std::string print_end(std::string_view file) {
  return std::string(70, ' ') + esc("[4;0H") + " " + std::string(file) +
         " appended on print_file OUTPUT.DAT.\n";
}

TEST_F(TablistTest, PrintModeCollectsTablesAndPrintsThemAtTheEnd) {
  // The empty last line ends the run, and only then does the print command run, exactly once.
  // printed.1 therefore holds the title block followed by both tables in input order.
  const suite_test::ProgramRun r = tablist("p\nbe\nbends\n\n");
  EXPECT_EQ(r.out, screen_start() + kPrintMessage + keyword_field() + print_end("BEAM.DAT") +
                       keyword_field() + print_end("BENDS.DAT") + keyword_field() + exit_record());
  EXPECT_EQ(dir_.read("print.log"), "text OUTPUT.DAT\n");
  EXPECT_EQ(dir_.read("printed.1"),
            title_block(kTitle) + kBeamFileHeading + kBeamRows + kBendsFileHeading + kBendsRow);
}

TEST_F(TablistTest, PrintChosenAgainStartsThePrintFileAfresh) {
  // Choosing print again starts OUTPUT.DAT over with only the title block, and the BEAM table
  // collected before is dropped unprinted. Leaving print mode with "sc" then prints that file
  // once.
  const suite_test::ProgramRun r = tablist("p\nbe\nprint\nsc\n");
  EXPECT_EQ(r.out, screen_start() + kPrintMessage + keyword_field() + print_end("BEAM.DAT") +
                       keyword_field() + kPrintMessage + keyword_field() + " " + esc("[0J") +
                       esc("[4;0H") + " requested kelvarion data will appear on this screen.\n" +
                       keyword_field() + exit_record());
  EXPECT_EQ(dir_.read("print.log"), "text OUTPUT.DAT\n");
  EXPECT_EQ(dir_.read("printed.1"), title_block(kTitle));
}

TEST_F(TablistTest, FileModeWritesOneDataFilePerTable) {
  const std::string generated = " BEAM.DAT data_file generated.                       \n";
  // The message is padded to 52 columns between its leading space and the line end.
  ASSERT_EQ(generated.size(), 1 + 52 + 1u);
  const suite_test::ProgramRun r = tablist("p\nfi\nbe\nbeam\n");
  // Leaving print mode prints OUTPUT.DAT before the file-mode message.
  EXPECT_EQ(r.out, screen_start() + kPrintMessage + keyword_field() + " " + esc("[0J") +
                       esc("[4;0H") + " requested kelvarion data will appear as a data_file.\n" +
                       keyword_field() + generated + keyword_field() + generated + keyword_field() +
                       exit_record());
  EXPECT_EQ(dir_.read("print.log"), "text OUTPUT.DAT\n");
  // "be" and "beam" both select BEAM, and BEAM.DAT holds one copy of the table, so the second
  // table replaces the first.
  EXPECT_EQ(dir_.read("BEAM.DAT"), title_block(kTitle) + kBeamFileHeading + kBeamRows);
}

TEST_F(TablistTest, BlankTitleGivesAnEmptyTitleRowAndABlankTitleBlock) {
  write_plot_title(dir_, "");
  const suite_test::ProgramRun r = tablist("p\n");
  EXPECT_EQ(r.out.substr(0, screen_setup().size() + title_row("").size()),
            screen_setup() + title_row(""));
  EXPECT_EQ(dir_.read("printed.1"), title_block(""));
}

// SetUp writes no shifts table, so "s" fails on unit 18.
TEST_F(TablistTest, MissingSourceFileOrEmptyStartBeamIsAFatalFailure) {
  suite_test::ProgramRun r = tablist("s\n");
  EXPECT_NE(r.status(), 0);
  EXPECT_NE(r.err.find("apparent state: unit 18"), std::string::npos) << r.err;
  // An empty FOR012.DAT ends at its first record: no data lines, no exit record.
  dir_.write("FOR012.DAT", "");
  r = tablist("be\n");
  EXPECT_NE(r.status(), 0);
  EXPECT_EQ(r.out, screen_start() + " " + esc("[0J") + "    INITIAL  BEAM  CONDITION\n\n");
  EXPECT_NE(r.err.find("end of file\napparent state: unit 12"), std::string::npos) << r.err;
}

TEST_F(TablistTest, FailingPrintCommandIsIgnored) {
  std::filesystem::remove(dir_.path() / "print");
  const suite_test::ProgramRun r = tablist("p\nsc\n\n");
  // When the print command fails, the run still switches to screen mode and ends with status 0.
  EXPECT_EQ(r.status(), 0);
  EXPECT_EQ(r.out, screen_start() + kPrintMessage + keyword_field() + " " + esc("[0J") +
                       esc("[4;0H") + " requested kelvarion data will appear on this screen.\n" +
                       keyword_field() + exit_record());
}

}  // namespace
}  // namespace listers_tables_test
