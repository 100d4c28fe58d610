// The listing path, shared by elemlist and elemlist2: ZEM's formatted
// FOR002.DAT on the terminal, into ELEMENT.DAT and to the printer.
#include <gtest/gtest.h>

#include <string>

#include "tests/listers_terminal/lister_dir.h"

namespace listers_terminal_test {
namespace {

const std::string kFileQuestion = " ===> Output to file ELEMENT.DAT [Y/N] ? ";
const std::string kPrinterQuestion = " ===> Output to printer [Y/N] ? ";
const std::string kContinue = " <CR> for continue ";

const std::string kLong =
    std::string(" *QUAD*   Q1 ") + std::string(80, 'x') + "END";  // 96 columns

// A listing with element lines before and after the plotted run's page and
// the headings that are not element lines.
const std::string kListing =
    "1 *PLOT* BEAM LINE 1 /TEST/\n"
    " *DRIFT*  D0  early\n"
    "1*PLOT*  second page\n"
    " *DRIFT*  D1  L=1.0    \n"
    " *TRANSFORM 1*\n"
    " *2ND ORDER*\n"
    " *CORRECTIONS*\n"
    "   plain text\n"
    "1*BEND*   B1\n" +
    kLong + "\n";

class ListingPath : public ::testing::TestWithParam<const char*> {};

TEST_P(ListingPath, ScreenFileAndPrinter) {
  ListerDir dir;
  dir.write("FOR002.DAT", kListing);
  const suite_test::ProgramRun run = dir.run(GetParam(), "y\nYes\n");
  const std::string elements =
      " *DRIFT*  D1  L=1.0\n"
      " *BEND*   B1\n"
      " *QUAD*   Q1 " +
      std::string(62, 'x') + "\n" + std::string(12, ' ') + std::string(18, 'x') + "END\n";
  EXPECT_EQ(run.out, elements + kFileQuestion + kPrinterQuestion);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status(), 0);
  // The title from column 9 on; the page line itself has "*" in column 2.
  const std::string title = " BEAM LINE 1 /TEST/";
  EXPECT_EQ(dir.read("ELEMENT.DAT"), " " + title + std::string(71 - title.size(), ' ') +
                                         "\n\n\n *DRIFT*  D0  early\n *PLOT*  second page\n" +
                                         elements);
  EXPECT_EQ(dir.print_log(), "text ELEMENT.DAT\n");
}

TEST_P(ListingPath, TitleWithoutPlotMarkerAndNoPrinting) {
  ListerDir dir;
  dir.write("FOR002.DAT", "  TITLE CARD\n *DRIFT*  D0\n");
  const suite_test::ProgramRun run = dir.run(GetParam(), "Y\nn\n");
  // Without a "1*PLOT*" line nothing is shown; the file pass takes every element line.
  EXPECT_EQ(run.out, kFileQuestion + kPrinterQuestion);
  EXPECT_EQ(dir.read("ELEMENT.DAT"), " TITLE CARD" + std::string(67, ' ') + "\n\n\n *DRIFT*  D0\n");
  EXPECT_FALSE(dir.exists("print.log"));
}

TEST_P(ListingPath, DeclinedFileQuestionWritesNothing) {
  for (const char* input : {"N\n", "\n", ""}) {
    ListerDir dir;
    dir.write("FOR002.DAT", kListing);
    const suite_test::ProgramRun run = dir.run(GetParam(), input);
    EXPECT_EQ(run.out.substr(run.out.size() - kFileQuestion.size()), kFileQuestion);
    EXPECT_EQ(run.status(), 0);
    EXPECT_FALSE(dir.exists("ELEMENT.DAT"));
    EXPECT_FALSE(dir.exists("print.log"));
  }
}

TEST_P(ListingPath, PagesAfterTheLineThatReachesTwentyThree) {
  ListerDir dir;
  // 21 short lines and one long one make 23 screen lines; one more follows.
  std::string listing = "  T\n1*PLOT*\n";
  for (int i = 0; i < 21; ++i) listing += " *DRIFT*  D" + std::to_string(i) + "\n";
  listing += kLong + "\n *QUAD*   LAST\n";
  dir.write("FOR002.DAT", listing);
  const suite_test::ProgramRun run = dir.run(GetParam(), "\nN\n");
  std::string expected;
  for (int i = 0; i < 21; ++i) expected += " *DRIFT*  D" + std::to_string(i) + "\n";
  expected += kLong.substr(0, 75) + "\n" + std::string(12, ' ') + kLong.substr(75) + "\n";
  EXPECT_EQ(run.out, expected + kContinue + " *QUAD*   LAST\n" + kFileQuestion);

  // The end of the input at the continue prompt stops the program.
  const suite_test::ProgramRun ended = dir.run(GetParam(), "");
  EXPECT_EQ(ended.out, expected + kContinue);
  EXPECT_EQ(ended.status(), 0);
}

TEST_P(ListingPath, EmptyListingIsFatal) {
  ListerDir dir;
  dir.write("FOR002.DAT", "");
  const suite_test::ProgramRun run = dir.run(GetParam(), "");
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("end of file\napparent state: unit 2 named FOR002.DAT\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.status(), 134);
}

INSTANTIATE_TEST_SUITE_P(Listers, ListingPath, ::testing::Values("elemlist", "elemlist2"));

TEST(Elemlist, MissingOrUnreadableElementFile) {
  ListerDir dir;
  suite_test::ProgramRun run = dir.run("elemlist", "");
  EXPECT_EQ(run.out, " Run Kelvarion first.\n");
  EXPECT_EQ(run.status(), 0);
  std::filesystem::create_directory(dir.path() / "FOR002.DAT");  // opens, but reads fail
  run = dir.run("elemlist", "");
  EXPECT_EQ(run.out, " Run Kelvarion first.\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status(), 0);
}

TEST(Elemlist2, MissingUnreadableOrBinaryElementFile) {
  ListerDir dir;
  suite_test::ProgramRun run = dir.run("elemlist2", "");
  EXPECT_EQ(run.out, " FOR002 not found, run ZEM first.\n");
  EXPECT_EQ(run.status(), 0);
  std::filesystem::create_directory(dir.path() / "FOR002.DAT");
  run = dir.run("elemlist2", "");
  EXPECT_EQ(run.out, " FOR002 not found, run ZEM first.\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status(), 0);
  std::filesystem::remove(dir.path() / "FOR002.DAT");
  // Kelvarion's header record: unit words 2 and 4 are "MR".
  dir.write("FOR002.DAT", std::string("\0\0\0\x30", 4) + "MM  MR  MR  MR  " + std::string(32, ' ') +
                              std::string("\0\0\0\x30\n", 5));
  run = dir.run("elemlist2", "");
  EXPECT_EQ(run.out, " FOR002 is unformatted, run ZEM first.\n");
  EXPECT_EQ(run.status(), 0);
}

}  // namespace
}  // namespace listers_terminal_test
