// beamview in its main window on a private Xvfb, run in a working directory
// of its own and driven by keys and clicks as a user would drive it.
//
// The outside commands can be replaced by stand-ins that log each call in
// commands.log: "./print dev1 KELVA.PS", "./edit", ...; ./print keeps the
// page it was handed as pageN.PS (N: the call's line in the log), and
// ./vemo2 logs the cards of FOR024.DAT it was handed, each indented by two
// blanks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/graphics/window_colours.h"
#include "tests/graphics/x11_driver.h"
#include "tests/support/child_process.h"
#include "work_dir.h"

namespace beamview_test {

using namespace std::chrono_literals;

constexpr auto kTimeout = 10s;
constexpr std::string_view kMainTitle = "KELVARION";

// The fonts of the window layer: the prompt's and the menus'.
constexpr const char* kPromptFont = "*-HELVETICA-MEDIUM-R-NORMAL--*-240-*";
constexpr const char* kMenuFont = "*-COURIER-BOLD-R-NORMAL--*-100-*";

class BeamviewWindow : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The example beam line and its run: plot files, FOR015.DAT, QUADS.CAL
  // and .dispoff.
  void lay_out_example_run() const;
  // The logging stand-ins for ./print, ./edit, ./i, ./vemo2 and ./s.
  void use_logging_commands() const;
  // The lines of commands.log once it holds at least `lines` of them.
  std::string wait_for_log(std::size_t lines) const;

  // Starts beamview with these arguments and waits for its main window to
  // be mapped and at its prompt.
  void start(const std::vector<std::string>& args = {});
  // At a prompt the window holds the keyboard and shows the red block
  // cursor in the strip along its top edge.
  void wait_for_prompt();

  // Keys as typed on a US keyboard; answer() ends the text with Return.
  void type(std::string_view text);
  void answer(std::string_view text);
  void control_z();
  // A click at window pixel (x, y), y counted from the top.
  void click(int x, int y, unsigned int button);

  // The open pop-up menu's panes, top to bottom, once it shows `entries`.
  std::vector<Window> wait_for_menu(std::size_t entries);
  // Clicks the entry (1-based) and waits until the menu is gone.
  void pick(const std::vector<Window>& panes, int entry);
  // True when the pane shows `label` as the menu draws it, the panes'
  // measures being taken from `first_label`.
  bool pane_shows(Window pane, std::string_view label, std::string_view first_label);
  // True when the window shows the prompt line `prompt` at (5, 800 WY),
  // the top edge, drawn in white.
  bool prompt_shows(std::string_view prompt);

  // The exit status once beamview has ended.
  std::optional<int> wait_exit();
  std::string error_output() const { return dir_.read("stderr.log"); }

  graphics_test::Xvfb server_;
  std::unique_ptr<graphics_test::X11Driver> x_;
  // The program's working directory, and the test's while it runs.
  suite_test::CurrentWorkDir dir_;
  std::unique_ptr<suite_test::ChildProcess> beamview_;
  Window window_ = 0;

 private:
  // True when `window` shows the text drawn in `font` in ink from x on
  // its baseline, on paper from x to its end and from the cell's top down
  // over the cell's height.
  bool shows_text(Window window, int x, int baseline, const char* font, std::string_view text,
                  std::uint32_t ink, std::uint32_t paper, int cell_top, int cell_height);
};

}  // namespace beamview_test
