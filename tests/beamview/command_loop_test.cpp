// The command loop on the example run: the prompt, the answers that end
// the program, the stored window size, the printed copies with their exact
// print commands, the print menu and new runs through logging stand-ins.
#include <gtest/gtest.h>

#include "tests/beamview/beamview_window.h"
#include "tests/beamview/plot_fixture.h"
#include "tests/graphics/ps_page.h"

namespace beamview_test {
namespace {

constexpr std::string_view kPrompt = "L: Lasercopy, <CR>: Exit ";

class CommandLoop : public BeamviewWindow {
 protected:
  void SetUp() override {
    BeamviewWindow::SetUp();
    lay_out_example_run();
    use_logging_commands();
  }
};

TEST_F(CommandLoop, PromptAtTheTopOfTheWindow) {
  start();
  EXPECT_TRUE(prompt_shows(kPrompt));
  EXPECT_EQ(x_->pixel(window_, 5, 3),
            graphics_test::kBackground);  // the strip above it was cleared
  answer("");
  EXPECT_EQ(wait_exit(), 0);
}

// Each of these ends the program at once, without a word; mixed case is no
// command, R and N must stand alone.
TEST_F(CommandLoop, AnswersThatEndTheProgram) {
  for (std::string_view ending : {"", "Px", "R1", "nE", "x", "MOUSE", "CONTROL_Z"}) {
    SCOPED_TRACE(ending);
    start();
    answer(ending);
    EXPECT_EQ(wait_exit(), 0);
    EXPECT_EQ(error_output(), "");
  }
  start();
  control_z();
  EXPECT_EQ(wait_exit(), 0);
  EXPECT_EQ(dir_.read("commands.log"), "");
}

// After every answer .dispoff holds its offsets and the window's present
// size; the window keeps the scale it started with.  Without a .dispoff
// none is made.
TEST_F(CommandLoop, StoredGeometryFollowsTheWindowSize) {
  dir_.write(".dispoff", "    30    40  1000   800\n");
  start();
  XResizeWindow(x_->dpy(), window_, 900, 700);  // as a user would
  x_->sync();
  click(300, 300, 2);  // MOUSE2: nothing but the next prompt
  ASSERT_TRUE(graphics_test::wait_until(
      [&] { return dir_.read(".dispoff") == "    30    40   900   700\n"; }, kTimeout))
      << dir_.read(".dispoff");
  answer("");
  EXPECT_EQ(wait_exit(), 0);

  std::filesystem::remove(dir_.file(".dispoff"));
  start();
  click(300, 300, 2);
  answer("");
  EXPECT_EQ(wait_exit(), 0);
  EXPECT_FALSE(dir_.exists(".dispoff"));
}

// The text lines that the PX and PG copies add right of the frame.
Lines side_column(const std::string& page) {
  Lines column;
  for (const std::string& line : file_lines(page)) {
    if (line.starts_with(" 643.20 ")) column.push_back(line);
  }
  return column;
}

// Every print answer writes KELVA.PS and runs its own print command; the
// window then comes back to its prompt for the next answer.  Each copy
// renders; PX adds the table of converter values, PG that of fields, each
// under the initial beam.  A short answer after a longer one is read alone
// ("CO" after "ccNTROL_Z" is a colour copy, not "CONTROL_Z").
TEST_F(CommandLoop, PrintAnswersRunTheirPrintCommands) {
  struct PrintCase {
    std::string_view answer;
    std::string_view command;
    std::string_view table;  // the side table's heading; empty for none
  };
  const PrintCase cases[] = {
      {"P1", "./print dev1 KELVA.PS", ""},
      {"p1", "./print dev1 KELVA.PS", ""},
      {"P2", "./print dev2 KELVA.PS", ""},
      {"PX", "./print px KELVA.PS", "QUAD     DAC"},
      {"pg", "./print px KELVA.PS", "QUAD   Gauss"},
      {"lX", "./print bw KELVA.PS", ""},
      {"L", "./print bw KELVA.PS", ""},
      {"Copy", "./print c KELVA.PS", ""},
      {"ccNTROL_Z", "./print c KELVA.PS", ""},
      {"CO", "./print c KELVA.PS", ""},
  };
  start();
  std::string expected;
  std::size_t line = 0;
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(c.answer);
    answer(c.answer);
    expected += std::string(c.command) + "\n";
    EXPECT_EQ(wait_for_log(++line), expected);
    wait_for_prompt();  // the print command has ended
    const std::string page = "page" + std::to_string(line) + ".PS";
    EXPECT_EQ(graphics_test::render_problems(page), "");
    const Lines column = side_column(page);
    if (c.table.empty()) {
      EXPECT_EQ(column, Lines{});
    } else {
      ASSERT_GT(column.size(), 15u);
      EXPECT_EQ(column[0], " 643.20 427.14 m (INITIAL BEAM) s st");
      EXPECT_EQ(column[14], " 643.20 313.74 m (" + std::string(c.table) + ") s st");
    }
  }
  answer("");
  EXPECT_EQ(wait_exit(), 0);
  EXPECT_EQ(dir_.read("commands.log"), expected);
}

const std::string_view kPrintMenu[] = {
    " Print with Dev1 (via GS)  P1 ", " Print with Dev2 (via GS)  P2 ",
    " Postscript Laser Copy (bw) L ", " Colored PS-Laser Copy      C ",
    " Edit Input and new Run    NE ", " I-Editor and new Run      NI ",
    " Exit without new Action  <CR>", " No Action                    ",
};

// The left button opens the eight entries at the pointer; each pick is the
// answer it names, "No Action" only prompts again and "Exit" ends.
TEST_F(CommandLoop, PrintMenuOnTheLeftButton) {
  start();
  click(400, 300, 1);
  std::vector<Window> panes = wait_for_menu(8);
  x_->move_to(window_, 790, 630);  // off the menu: no entry highlighted
  x_->sync();
  for (std::size_t i = 0; i < panes.size(); ++i) {
    EXPECT_TRUE(graphics_test::wait_until(
        [&] { return pane_shows(panes[i], kPrintMenu[i], kPrintMenu[0]); }, kTimeout))
        << kPrintMenu[i];
  }
  pick(panes, 8);

  const std::string_view picked[] = {"./print dev1 KELVA.PS", "./print dev2 KELVA.PS",
                                     "./print bw KELVA.PS", "./print c KELVA.PS"};
  std::string expected;
  std::size_t line = 0;
  for (int entry = 1; entry <= 4; ++entry) {
    click(400, 300, 1);
    pick(wait_for_menu(8), entry);
    expected += std::string(picked[entry - 1]) + "\n";
    EXPECT_EQ(wait_for_log(++line), expected);
    wait_for_prompt();
  }
  click(400, 300, 1);
  pick(wait_for_menu(8), 5);
  expected += "./edit\n  kept 1\n./s\n";
  EXPECT_EQ(wait_for_log(line += 3), expected);
  wait_for_prompt();
  click(400, 300, 1);
  pick(wait_for_menu(8), 6);
  expected += "./i\n  kept 2\n./s\n";
  EXPECT_EQ(wait_for_log(line += 3), expected);
  wait_for_prompt();
  click(400, 300, 1);
  pick(wait_for_menu(8), 7);
  EXPECT_EQ(wait_exit(), 0);
  EXPECT_EQ(dir_.read("commands.log"), expected);
}

// A new run keeps the current run first, then runs its commands in order
// and waits for them; R also hands FOR024.DAT to ./vemo2.
TEST_F(CommandLoop, NewRunsKeepTheRunAndRunTheirCommands) {
  const std::string run = dir_.read("FOR007.DAT");
  const std::string second_order = dir_.read("FOR000.DAT");
  start();
  answer("NE");
  EXPECT_EQ(wait_for_log(3), "./edit\n  kept 1\n./s\n");
  wait_for_prompt();
  answer("ni");
  EXPECT_EQ(wait_for_log(6), "./edit\n  kept 1\n./s\n./i\n  kept 2\n./s\n");
  wait_for_prompt();
  answer("R");
  EXPECT_EQ(wait_for_log(9), "./edit\n  kept 1\n./s\n./i\n  kept 2\n./s\n./vemo2\n  kept 3\n./s\n");
  wait_for_prompt();
  answer("N");  // full redraw, then the next prompt
  answer("");
  EXPECT_EQ(wait_exit(), 0);
  for (char n : {'0', '1', '2'}) {
    EXPECT_EQ(dir_.read(std::string("FOR007.DAT.") + n), run) << n;
    EXPECT_EQ(dir_.read(std::string("FOR000.DAT.") + n), second_order) << n;
  }
  EXPECT_FALSE(dir_.exists("FOR007.DAT.3"));
  EXPECT_EQ(dir_.read("FOR024.DAT"), "");  // created empty at the loop entry
}

}  // namespace
}  // namespace beamview_test
