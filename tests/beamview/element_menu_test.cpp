// The element inspector on the right button: its menu, the DAC entry of a
// quadrupole with the exact card in FOR024.DAT, the cards since the last
// loop entry as ./vemo2 gets them, and the ends a broken FOR015.DAT or
// QUADS.CAL takes.
//
// The inspected element is the first one whose end lies beyond the
// pointer's z; each fixture's first element ends far beyond the line, so
// that every click inspects it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "element_table_fixture.h"
#include "framed_bytes.h"
#include "tests/beamview/beamview_window.h"

namespace beamview_test {
namespace {

constexpr std::string_view kNoEntry =
    " QPB   Q9     400   150   0.00   5.40   0.08   0.02  180.0  250.0 2047.0\n";

// A linear calibration of Q1: 5 kG at 100 A, 1000 at full scale.
constexpr std::string_view kLinearQ1 =
    " QPA   Q1     500   500   0.00   5.00   0.00   0.00 1000.0  100.0 1000.0\n";

// The log from the last ./vemo2 on.
std::string last_new_run(const std::string& log) {
  const auto start = log.rfind("./vemo2");
  return start == std::string::npos ? log : log.substr(start);
}

// The line as the menu shows it: 30 characters.
std::string menu_line(std::string_view text) {
  std::string line(text);
  line.resize(30, ' ');
  return line;
}

class Inspector : public BeamviewWindow {
 protected:
  void SetUp() override {
    BeamviewWindow::SetUp();
    lay_out_example_run();
    use_logging_commands();
    write_element("*QUAD*    ");
    dir_.write("QUADS.CAL", kNoEntry);
  }

  // One element, 0.5 m long with a 50 mm aperture, ending at 1000 m.
  void write_element(std::string_view kind, float B = 4.0f) const {
    plotfiles::ElementColumns q = suite_test::table_element(kind, "Q1", 1000.0f);
    q.LENG = 0.5f;
    q.B = B;
    q.AP = 50.0f;
    suite_test::write_element_table(dir_, {q});
  }

  std::vector<Window> inspect() {
    click(400, 300, 3);
    return wait_for_menu(8);
  }

  // The DAC entry of the inspected quadrupole with a typed answer.
  void enter_dac(std::string_view typed) {
    pick(inspect(), 5);
    answer(typed);
  }

  // New run through R; the log then holds what ./vemo2 read.
  std::string run_with_cards(std::size_t log_lines) {
    answer("R");
    const std::string log = wait_for_log(log_lines);
    wait_for_prompt();
    return log;
  }
};

// The default calibration: the DAC value is the field in Gauss, and a
// typed value d gives the field d/1000.  Only the integer before the first
// blank among characters 2-6 counts.
TEST_F(Inspector, DacEntryAppendsTheCardOfTheTypedValue) {
  start();
  const std::vector<Window> panes = inspect();
  x_->move_to(window_, 790, 630);
  x_->sync();
  const std::string_view first = " Z =   0.000 m";
  const std::string_view lines[] = {" *QUAD*",
                                    " Q1",
                                    " leff = 0.5000 m",
                                    " B =  4000 DAC",
                                    " a =  50.00 mm",
                                    " New Run                    R ",
                                    " New  Reference             N "};
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    EXPECT_TRUE(graphics_test::wait_until(
        [&] { return pane_shows(panes[i + 1], menu_line(lines[i]), first); }, kTimeout))
        << lines[i];
  }
  pick(panes, 5);
  EXPECT_TRUE(graphics_test::wait_until(
      [&] { return prompt_shows(" B =  4000 DAC, Enter new DAC value: "); }, kTimeout));
  answer("4567");
  for (std::string_view typed : {"2500", "-120", "1234567", " 2500", "", "12.5", "abc"}) {
    enter_dac(typed);
  }
  EXPECT_EQ(run_with_cards(7),
            "./vemo2\n  kept 1\n"
            "   5. 0.5000   4.567  50.00 /Q1  / ;\n"
            "   5. 0.5000   2.500  50.00 /Q1  / ;\n"
            "   5. 0.5000  -0.120  50.00 /Q1  / ;\n"
            "   5. 0.5000 123.456  50.00 /Q1  / ;\n"
            "./s\n");
  answer("");
  EXPECT_EQ(wait_exit(), 0);
}

// A quadrupole with an entry of its own shows and takes DAC values by it;
// QUADS.CAL is read once, at the first inspection.
TEST_F(Inspector, CalibratedQuadrupole) {
  dir_.write("QUADS.CAL", std::string(kLinearQ1) + std::string(kNoEntry));
  write_element("*QUAD*    ", 2.0f);
  start();
  pick(inspect(), 5);
  EXPECT_TRUE(graphics_test::wait_until(
      [&] { return prompt_shows(" B =   400 DAC, Enter new DAC value: "); }, kTimeout));
  answer("250");
  std::filesystem::remove(dir_.file("QUADS.CAL"));
  enter_dac("300");
  EXPECT_EQ(run_with_cards(5),
            "./vemo2\n  kept 1\n"
            "   5. 0.5000   1.250  50.00 /Q1  / ;\n"
            "   5. 0.5000   1.500  50.00 /Q1  / ;\n"
            "./s\n");
  answer("");
  EXPECT_EQ(wait_exit(), 0);
}

// A typed value whose field the card's columns cannot hold writes no card
// of asterisks: one line on the terminal says why, and the next value that
// fits is written.
TEST_F(Inspector, FieldTooWideForTheCardIsRefused) {
  dir_.write("QUADS.CAL",
             " QPA   Q1     500   500   0.00 1000.0   0.00   0.00 1000.0  100.0 1000.0\n");
  start();
  enter_dac("20000");
  enter_dac("9999");
  EXPECT_EQ(run_with_cards(4), "./vemo2\n  kept 1\n   5. 0.50009999.000  50.00 /Q1  / ;\n./s\n");
  answer("");
  EXPECT_EQ(wait_exit(), 0);
  EXPECT_EQ(beamview_->read_all(kTimeout),
            " No card written: the new field does not fit columns 11-18 of the card.\n");
}

// Entry 5 of any kind but "*QUAD*" asks nothing: the typed value goes to
// the main prompt, where it is no command.
TEST_F(Inspector, OnlyQuadrupolesTakeDacValues) {
  write_element("*EQUAD*   ");
  start();
  enter_dac("2500");
  EXPECT_EQ(wait_exit(), 0);
  EXPECT_EQ(dir_.read("FOR024.DAT"), "");
}

// FOR024.DAT starts again at every loop entry (after a print, a new run or
// a full redraw): ./vemo2 gets the cards written since, or the file as it
// was when none were written.
TEST_F(Inspector, CardsSinceTheLastLoopEntry) {
  dir_.write("FOR024.DAT", "OLD CARD ONE\nOLD CARD TWO\n");
  start();
  EXPECT_EQ(run_with_cards(5), "./vemo2\n  kept 1\n  OLD CARD ONE\n  OLD CARD TWO\n./s\n");

  enter_dac("2500");
  answer("P1");
  wait_for_log(6);
  wait_for_prompt();
  enter_dac("1000");
  EXPECT_EQ(last_new_run(run_with_cards(10)),
            "./vemo2\n  kept 2\n   5. 0.5000   1.000  50.00 /Q1  / ;\n./s\n");

  enter_dac("3000");
  pick(inspect(), 8);  // New Reference: a full redraw
  enter_dac("3500");
  pick(inspect(), 7);  // New Run, as R
  EXPECT_EQ(last_new_run(wait_for_log(14)),
            "./vemo2\n  kept 3\n   5. 0.5000   3.500  50.00 /Q1  / ;\n./s\n");
  wait_for_prompt();
  answer("");
  EXPECT_EQ(wait_exit(), 0);
}

struct BrokenFileCase {
  std::string_view name;
  std::function<void(const suite_test::WorkDir&)> damage;
  int status;
  std::string_view output;  // standard output
  std::string_view error;   // part of standard error
};

// A missing or unreadable FOR015.DAT or QUADS.CAL ends the program through
// the fatal report; a table whose header is too short, or that holds no
// element or more than the table holds, ends it with the message the
// viewers give for it (status 1); a 101st calibration line stops it.
TEST_F(Inspector, BrokenFilesEndTheProgram) {
  auto calibration_lines = [](int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += kNoEntry;
    return text;
  };
  const BrokenFileCase cases[] = {
      {"no FOR015.DAT", [](const auto& d) { std::filesystem::remove(d.file("FOR015.DAT")); }, 134,
       "", "apparent state: unit 15 named FOR015.DAT\n"},
      {"no element", [](const auto& d) { suite_test::write_element_table(d, {}, {}, 0); }, 1,
       " FOR015.DAT lists no element.\n", ""},
      {"more elements than the table holds",
       [](const auto& d) { suite_test::write_element_table(d, {}, {}, 2001); }, 1,
       " FOR015.DAT lists more than 2000 elements.\n", ""},
      {"a header too short",
       [](const auto& d) { d.write("FOR015.DAT", framed(std::string(60, ' '))); }, 1,
       " Run functions T, S, TB or R first.\n", ""},
      {"FOR015.DAT cut in its header",
       [](const auto& d) { std::filesystem::resize_file(d.file("FOR015.DAT"), 40); }, 134, "",
       "apparent state: unit 15 named FOR015.DAT\n"},
      {"FOR015.DAT cut in its element columns",
       [](const auto& d) { std::filesystem::resize_file(d.file("FOR015.DAT"), 500); }, 134, "",
       "apparent state: unit 15 named FOR015.DAT\n"},
      {"no QUADS.CAL", [](const auto& d) { std::filesystem::remove(d.file("QUADS.CAL")); }, 134, "",
       "apparent state: unit 50 named QUADS.CAL\n"},
      {"letters in QUADS.CAL",
       [](const auto& d) { d.write("QUADS.CAL", " QPA   Q1     5x0   500   0.00\n"); }, 134, "",
       "apparent state: unit 50 named QUADS.CAL\n"},
      {"101 calibration lines",
       [&](const auto& d) { d.write("QUADS.CAL", calibration_lines(101)); }, 0, "",
       "STOP FILE QUADS.CAL OVERFLOW statement executed\n"},
  };
  for (const BrokenFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    write_element("*QUAD*    ");
    dir_.write("QUADS.CAL", kNoEntry);
    c.damage(dir_);
    start();
    click(400, 300, 3);
    EXPECT_EQ(wait_exit(), c.status);
    EXPECT_EQ(beamview_->read_all(kTimeout), c.output);
    EXPECT_NE(error_output().find(c.error), std::string::npos) << error_output();
  }
}

}  // namespace
}  // namespace beamview_test
