// tabshow through a pipe: one table named by the argument, then the
// question after it, with the print file and the data files.
#include <gtest/gtest.h>

#include <string>

#include "tests/listers_tables/fixtures.h"

namespace listers_tables_test {
namespace {

constexpr const char* kTitle = "RUN 9";
// This question follows every table and every answer. An empty answer or end of input ends the
// run.
const std::string kQuestion = "P(rint), F(ile) or Enter for exit ";
// kStart is the title plus a two-space line; it opens every run that finds FOR009.DAT.
const std::string kStart = std::string(kTitle) + "\n  \n";

class TabshowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write_plot_title(dir_, kTitle);
    write_print_stand_in(dir_);
    std::vector<plotfiles::MagnetTableRecord> magnets;
    // Forty bends are more rows than fit on a 24-row screen, so
    // QuadsHasNoQuestionAndLongTablesNoPaging can check that tabshow never pages.
    for (int i = 0; i < 40; ++i) magnets.push_back(magnet("*BEND*    ", "B", 1.0F, 30.0F, 2.0F));
    magnets.push_back(magnet("*QUAD*    ", "Q1", 0.3F, 25.0F, 1.5F));
    write_magnets(dir_, magnets);
    dir_.write("QUADS.CAL", "");
  }
  suite_test::ProgramRun tabshow(const std::string& input, const std::vector<std::string>& args) {
    return dir_.run("tabshow", input, args);
  }

  suite_test::WorkDir dir_;
};

// The 1.500 KG comes from the fifth argument of Q1's magnet record.
const std::string kQampTable =
    " " + esc("[0J") + "       QUAD-AMP\n\n" + "     Q1       1.500 KG\n";

TEST_F(TabshowTest, WithoutArgumentWritesTheTitleAndTheExitRecord) {
  // With no argument, the run writes only the title and the exit record, and the "p" input is
  // never read.
  const suite_test::ProgramRun r = tabshow("p\n", {});
  EXPECT_EQ(r.out, kStart + exit_record());
  EXPECT_EQ(r.status(), 0);
}

TEST_F(TabshowTest, TableThenPrintThenEnd) {
  const suite_test::ProgramRun r = tabshow("p\n\n", {"qax"});
  EXPECT_EQ(r.out, kStart + kQampTable + kQuestion +
                       " requested kelvarion data will be queued for printing\n" +
                       " QAMP.DAT written to print_file OUTPUT.DAT.\n" + kQuestion);
  EXPECT_EQ(r.status(), 0);
  EXPECT_EQ(dir_.read("print.log"), "text OUTPUT.DAT\n");
  // The report title is padded to 79 columns after a space ("RUN 9" plus 74 spaces). The file
  // heading has five leading spaces, while the screen heading has seven.
  EXPECT_EQ(dir_.read("printed.1"), "\n RUN 9" + std::string(74, ' ') + "\n\n\n" +
                                        "\n     QUAD-AMP\n\n     Q1       1.500 KG\n");
}

TEST_F(TabshowTest, NoMatchStillAsksAndPrintsTheTitleBlockAlone) {
  for (const char* keyword : {"beams", "P", "sc"}) {
    // print.log is removed on each pass, so every keyword's single print is checked on its own.
    std::filesystem::remove(dir_.path() / "print.log");
    const suite_test::ProgramRun r = tabshow("p\nx\n", {keyword});
    // After "p" the no-match message appears a second time and the question is asked again. "x"
    // then ends the run with no further output.
    EXPECT_EQ(r.out, kStart + no_match() + kQuestion +
                         " requested kelvarion data will be queued for printing\n" + no_match() +
                         kQuestion)
        << keyword;
    EXPECT_EQ(dir_.read("print.log"), "text OUTPUT.DAT\n");
    EXPECT_EQ(dir_.read("printed.1"), "\n RUN 9" + std::string(74, ' ') + "\n\n\n");
  }
}

TEST_F(TabshowTest, FileAnswerWritesTheDataFileOnly) {
  // Only TITEL, LABEL and DIM2 are set, so every number in the row prints as zero.
  plotfiles::ShiftTableRecord s;
  s.TITEL = "*SLIT*    ";
  s.LABEL = "SL";
  s.DIM2 = "mm";
  write_shifts(dir_, {s});
  const suite_test::ProgramRun r = tabshow("f\n", {"shifts"});
  const std::string row =
      "    *SLIT*     SL      0.00 mm    0.00 mrad    0.00 mm    0.00 mrad    0.000 m\n";
  EXPECT_EQ(r.out,
            kStart + " " + esc("[0J") +
                "   TYPE      LABEL      x          x'           y          y'          z\n" + row +
                kQuestion + " requested kelvarion data will be stored\n" +
                " SHIFTS.DAT data_file generated.                     \n" + kQuestion);
  EXPECT_EQ(dir_.read("SHIFTS.DAT"),
            "\n RUN 9" + std::string(74, ' ') + "\n\n\n" + "\n" + std::string(28, ' ') +
                "BEAM-AXIS SHIFTS and SLITS\n\n"
                "    TYPE      LABEL      x          x'           y          y'          z\n" +
                row);
  // A file answer writes only SHIFTS.DAT and runs no print.
  EXPECT_FALSE(dir_.exists("OUTPUT.DAT"));
  EXPECT_FALSE(dir_.exists("print.log"));
}

TEST_F(TabshowTest, QuadsHasNoQuestionAndLongTablesNoPaging) {
  const suite_test::ProgramRun quads = tabshow("", {"q"});
  EXPECT_EQ(quads.out, kStart + " " + esc("[0J") + std::string(10, ' ') +
                           "QUADS, SOLENOIDS & SEXTUPOLES\n\n" +
                           " *QUAD*    Q1     0.300 m     25.0 mm   1.50000 kG\n" + kQuestion);
  const suite_test::ProgramRun bends = tabshow("", {"B"});
  EXPECT_EQ(bends.out.find(continue_prompt()), std::string::npos);
  // The total is the erase prefix (5 bytes), 24 spaces, the 15-character heading, two line ends
  // and 40 rows of 81 bytes. No continue prompt appears, even though 40 rows exceed the screen.
  EXPECT_EQ(bends.out.size(), kStart.size() + 5 + 24 + 15 + 2 + 40 * 81 + kQuestion.size());
}

TEST_F(TabshowTest, TablesThatEndTablistEndTabshowThroughTheExitSequence) {
  // An empty beam line gives the heading, then the no-data lines and the exit record, with no
  // question.
  write_beamline(dir_, {});
  const suite_test::ProgramRun r = tabshow("\n", {"bl"});
  EXPECT_EQ(r.out, kStart + " " + esc("[0J") +
                       "TITEL    LABEL    Z           X          Y          R16           R36\n" +
                       no_data() + exit_record());
}

TEST_F(TabshowTest, WithoutPlotLabelFileAsksForARunFirst) {
  std::filesystem::remove(dir_.path() / "FOR009.DAT");
  // Without FOR009.DAT even kStart is skipped and only the message is written.
  EXPECT_EQ(tabshow("", {"be"}).out, " You have to run Kelvarion first.\n");
}

}  // namespace
}  // namespace listers_tables_test
