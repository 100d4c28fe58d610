// The DISPLAY table and the display-parameter editor of tablist: the
// screen it writes, the entries it changes, and FOR004.DAT replaced whole
// only after an accepted change.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/listers_tables/fixtures.h"

namespace listers_tables_test {
namespace {

// The title that SetUp writes into the plot label file; every expected screen shows it through
// title_row.
constexpr const char* kTitle = "RUN 8";

// The names fill columns 1 to 10 and the values follow them. The listing shows 10.126 as 10.13 and
// reads the CR LF ending like LF. ZMIN appears twice, so the tests also show which duplicate an
// edit changes.
const std::string kDisplayFile =
    "ZMIN       1.0\n"
    "XMPL          10.126 columns after 20 are ignored\n"
    "YMPL      10.0\r\n"
    "YTIT       730\n"
    "ZMIN       5.0\n";

// Everything tablist writes before it reads the first keyword; tests put it at the front of their
// expected output.
std::string screen_start() {
  return screen_setup() + title_row(kTitle) + keyword_prompt() + keyword_field();
}

// The editor's two reverse-video rows at row 2, each padded with 50 blanks, written after every
// listing of the file.
std::string editor_header() {
  return " " + esc("[2;0H") + esc("[7m") + "DISPLAY PARAMETERS   " + esc("[0m") +
         std::string(50, ' ') + "\n" + " " + esc("[7m") + "enter keyword, value:" + esc("[0m") +
         std::string(50, ' ') + "\n";
}

// Blanks the 15-column value input at row 3, column 30, and puts the cursor back at its start; it
// comes before each line the editor reads.
std::string value_field() {
  return " " + esc("[3;30H") + std::string(15, ' ') + esc("[3;30H");
}

// Both messages are exactly 30 characters, so the 30 blanks of clear_message cover either of them.
std::string keyword_not_found() {
  return " " + esc("[2;25H") + esc("[5m") + "keyword not found, try again. " + esc("[0m") + "\n";
}

std::string wrong_format() {
  return " " + esc("[2;25H") + esc("[5m") + "wrong input format, try again." + esc("[0m") + "\n";
}

std::string clear_message() {
  return " " + esc("[2;25H") + std::string(30, ' ') + "\n";
}

// Each test gets its own work directory holding the plot title and kDisplayFile as FOR004.DAT.
class DisplayEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write_plot_title(dir_, kTitle);
    dir_.write("FOR004.DAT", kDisplayFile);
  }
  suite_test::ProgramRun tablist(const std::string& input) { return dir_.run("tablist", input); }
  // The inode and modification time of FOR004.DAT are compared before and after a run to tell
  // whether the file was left alone.
  struct stat file_status() const {
    struct stat s {};
    ::stat((dir_.path() / "FOR004.DAT").c_str(), &s);
    return s;
  }

  suite_test::WorkDir dir_;
};

// The screen shows the listing, the header and the value field, and after the accepted line it
// shows the listing again with the new value. Leaving the editor clears the message area and goes
// back to the keyword prompt.
TEST_F(DisplayEditorTest, AcceptedLineChangesTheLastEntryAndListsAgain) {
  const std::string rows_before =
      "ZMIN            1.00\n"
      "XMPL           10.13\n"
      "YMPL           10.00\n"
      "YTIT          730.00\n"
      "ZMIN            5.00\n";
  const std::string rows_after =
      "ZMIN            1.00\n"
      "XMPL           10.13\n"
      "YMPL           10.00\n"
      "YTIT          730.00\n"
      "ZMIN            0.00\n";
  // "d" opens the editor, "ZMIN," with an empty value sets the last ZMIN to 0.00, and the empty
  // line leaves the editor.
  const suite_test::ProgramRun r = tablist("d\nZMIN,\n\n");
  EXPECT_EQ(r.out, screen_start() + " " + esc("[0J") + "\n" + rows_before + editor_header() +
                       value_field() + " " + esc("[0J") + "\n" + rows_after + editor_header() +
                       value_field() + clear_message() + title_row(kTitle) + keyword_prompt() +
                       keyword_field() + exit_record());
  // The accepted change rewrites every line as A10,F10.2, which drops the CR, the text after
  // column 20 and the third decimal of XMPL.
  EXPECT_EQ(dir_.read("FOR004.DAT"), rows_after);
}

// Names match in any case. A value with a point is taken as written (12.5, 730.), while one
// without a point gets one implied decimal, so 730 becomes 73.00.
TEST_F(DisplayEditorTest, ValuesAreReadWithOneImpliedDecimal) {
  // -2e1 takes the implied decimal in its mantissa: -0.2e1.
  tablist("d\nymPL,12.5\nYTIT,730\nxmpl,  730.\nZMIN,-2e1\n");
  EXPECT_EQ(dir_.read("FOR004.DAT"),
            "ZMIN            1.00\n"
            "XMPL          730.00\n"
            "YMPL           12.50\n"
            "YTIT           73.00\n"
            "ZMIN           -2.00\n");
  // The widest value the file's lines hold is taken.
  tablist("d\nXMPL,9999999.\n");
  // Each rewritten line is 21 bytes, so offset 21 is the XMPL line; 9999999.00 fills its 10
  // columns exactly.
  EXPECT_EQ(dir_.read("FOR004.DAT").substr(21, 21), "XMPL      9999999.00\n");
}

// A value of the file that "(A10,F10.2)" cannot hold keeps its columns when
// another entry is changed, rather than turning into asterisks.
TEST_F(DisplayEditorTest, WideValueOfTheFileSurvivesAnotherChange) {
  // Written as 15000000.00, 1.5E7 would need 11 columns. The line therefore keeps its text, padded
  // with blanks to 20 columns, while YMPL is rewritten.
  dir_.write("FOR004.DAT", "ZMAX      1.5E7\nYMPL      10.0\n");
  tablist("d\nYMPL,12.5\n");
  EXPECT_EQ(dir_.read("FOR004.DAT"), "ZMAX      1.5E7     \nYMPL           12.50\n");
}

// Each rejected line gets wrong_format or keyword_not_found and then a new value field. The
// 11-digit text is longer than 10 columns, and YTIT,310000000 with its implied decimal is
// 31000000.0. Both 10000000. and -1000000. need 11 columns.
TEST_F(DisplayEditorTest, RejectedLinesLeaveTheFileAsItWas) {
  ::chmod((dir_.path() / "FOR004.DAT").c_str(), 0640);
  const struct stat before = file_status();
  const suite_test::ProgramRun r = tablist(
      "d\n"
      "ZMIN 5\n"            // no comma
      "YDISPX,1\n"          // comma in column 7
      "XX,1\n"              // not a name of the editor
      "CUMAX,1\n"           // a name without a line in the file
      "RAX,1\n"             // the same
      "YMPL,12345678901\n"  // a value text longer than its field
      "YMPL,1.2.3\n"        // a value that cannot be read
      "ZMIN,10000000.\n"    // values that "(A10,F10.2)" cannot write back
      "ZMIN,-1000000.\n"
      "YTIT,310000000\n"
      "XMPL,1E39\n"
      " ZMIN,1\n");  // a leading blank leaves the editor
  // The listing is cut from the output itself, so only the order of the messages after the header
  // is checked.
  EXPECT_EQ(
      r.out,
      screen_start() +
          r.out.substr(screen_start().size(), r.out.find(editor_header()) - screen_start().size()) +
          editor_header() + value_field() + wrong_format() + value_field() + wrong_format() +
          value_field() + keyword_not_found() + value_field() + keyword_not_found() +
          value_field() + keyword_not_found() + value_field() + wrong_format() + value_field() +
          wrong_format() + value_field() + wrong_format() + value_field() + wrong_format() +
          value_field() + wrong_format() + value_field() + wrong_format() + value_field() +
          title_row(kTitle) + keyword_prompt() + keyword_field() + exit_record());
  EXPECT_EQ(dir_.read("FOR004.DAT"), kDisplayFile);
  const struct stat after = file_status();
  // An unchanged inode and modification time show that the file was neither replaced nor written.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// After the change, FOR004.DAT keeps mode 0640 and no FOR004.DAT.new is left beside it.
TEST_F(DisplayEditorTest, RewriteReplacesTheFileWithItsPermissions) {
  ::chmod((dir_.path() / "FOR004.DAT").c_str(), 0640);
  // The end of the input leaves the editor like an empty line.
  tablist("d\nYTIT,700.\n");
  EXPECT_EQ(dir_.read("FOR004.DAT"),
            "ZMIN            1.00\n"
            "XMPL           10.13\n"
            "YMPL           10.00\n"
            "YTIT          700.00\n"
            "ZMIN            5.00\n");
  EXPECT_EQ(file_status().st_mode & 07777, 0640u);
  EXPECT_FALSE(dir_.exists("FOR004.DAT.new"));
}

// In file mode, "d" writes DISPLAY.DAT and returns to the keyword prompt without the editor.
// "ZMIN,3" is then read as a keyword and gets no_match.
TEST_F(DisplayEditorTest, PrintAndFileModeListWithoutEditor) {
  write_print_stand_in(dir_);
  const suite_test::ProgramRun r = tablist("fi\nd\nZMIN,3\n");
  const std::string tail = keyword_field() +
                           " DISPLAY.DAT data_file generated.                    \n" +
                           keyword_field() + no_match() + keyword_field() + exit_record();
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
  // The title line is " RUN 8" padded to 80 columns: 6 characters plus 74 blanks.
  EXPECT_EQ(dir_.read("DISPLAY.DAT"), "\n RUN 8" + std::string(74, ' ') + "\n\n\n" +
                                          "\n  DISPLAY PARAMETERS\n\n" +
                                          "ZMIN            1.00\n"
                                          "XMPL           10.13\n"
                                          "YMPL           10.00\n"
                                          "YTIT          730.00\n"
                                          "ZMIN            5.00\n");
  EXPECT_EQ(dir_.read("FOR004.DAT"), kDisplayFile);
}

// A value that cannot be read makes tablist report FOR004.DAT as not found and end with status 0.
TEST_F(DisplayEditorTest, UnreadableLineEndsTheProgram) {
  dir_.write("FOR004.DAT", "ZMIN      abc\n");
  const suite_test::ProgramRun r = tablist("d\n");
  EXPECT_EQ(r.out, screen_start() + " FOR004.DAT (Display data) not found.\n");
  EXPECT_EQ(r.status(), 0);
}

}  // namespace
}  // namespace listers_tables_test
