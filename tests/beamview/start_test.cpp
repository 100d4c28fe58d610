// The main window by the stored geometry and the first argument, and the
// "K" mode, which keeps the run without a window.
#include <gtest/gtest.h>

#include <optional>

#include "child_setup.h"
#include "tests/beamview/beamview_window.h"

namespace beamview_test {
namespace {

using MainWindow = BeamviewWindow;

struct GeometryCase {
  std::optional<std::string> dispoff;  // no file when absent
  std::vector<std::string> args;
  graphics_test::Geometry expected;
  std::string_view stored_after;  // .dispoff after the first answer
};

// The defaults are 800 by 640 pixels at (5, 50); a stored width or height
// of 0 or less, or beyond what X can make, counts as no file at the start.  A record that reads is
// rewritten with the window's size after an answer all the same, which
// makes it usable again.
TEST_F(MainWindow, TitleAndSizeFromTheStoredGeometry) {
  lay_out_example_run();
  const GeometryCase cases[] = {
      {std::nullopt, {}, {5, 50, 800, 640}, ""},
      {"    30    40  1000   800\n", {}, {30, 40, 1000, 800}, "    30    40  1000   800\n"},
      {"    30    40     0   800\n", {}, {5, 50, 800, 640}, "    30    40   800   640\n"},
      {"    30    40  1000   -10\n", {}, {5, 50, 800, 640}, "    30    40   800   640\n"},
      // Sizes X cannot make a window of (pixmaps end at 32767 pixels).
      {"    30    40 32768   800\n", {}, {5, 50, 800, 640}, "    30    40   800   640\n"},
      {"    30    40999999999999\n", {}, {5, 50, 800, 640}, "    30    40   800   640\n"},
      {"\n", {}, {5, 50, 800, 640}, "     0     0   800   640\n"},
      {"", {}, {5, 50, 800, 640}, ""},
      {"    30   abc\n", {}, {5, 50, 800, 640}, "    30   abc\n"},  // unreadable
      // Lower-case letters and "2ND" with its codes open the main window too.
      {std::nullopt, {"l"}, {5, 50, 800, 640}, ""},
      {std::nullopt, {"2ND", "111", "126"}, {5, 50, 800, 640}, ""},
      {std::nullopt, {"2NDX"}, {5, 50, 800, 640}, ""},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.dispoff.value_or("no .dispoff") + " args " + std::to_string(c.args.size()));
    std::filesystem::remove(dir_.file(".dispoff"));
    if (c.dispoff) dir_.write(".dispoff", *c.dispoff);
    start(c.args);
    const graphics_test::Geometry g = x_->geometry(window_);
    int x = 0, y = 0;
    x_->origin(window_, x, y);
    EXPECT_EQ(x, c.expected.x);
    EXPECT_EQ(y, c.expected.y);
    EXPECT_EQ(g.width, c.expected.width);
    EXPECT_EQ(g.height, c.expected.height);
    answer("");
    EXPECT_EQ(wait_exit(), 0);
    EXPECT_EQ(dir_.read(".dispoff"), c.stored_after);
  }
}

// "K" copies the current run to the next free kept-run names and ends
// without a word; no display is needed.
TEST(KeepMode, KeepsTheRunAsTheNextFreeNames) {
  suite_test::WorkDir dir;
  dir.write("FOR007.DAT", "envelopes");
  dir.write("FOR000.DAT", "second order");
  for (int call = 0; call < 2; ++call) {
    const suite_test::ProgramRun run = dir.run("beamview", "", {"K"});
    EXPECT_EQ(run.status(), 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
  }
  EXPECT_EQ(dir.read("FOR007.DAT.0"), "envelopes");
  EXPECT_EQ(dir.read("FOR007.DAT.1"), "envelopes");
  EXPECT_EQ(dir.read("FOR000.DAT.0"), "second order");
  EXPECT_EQ(dir.read("FOR000.DAT.1"), "second order");
}

// A copy that fails part-way, as on a full disk, leaves nothing under the
// kept-run name: one line says so, and the next call fills the name.
TEST(KeepMode, FailedCopyLeavesTheNameFree) {
  suite_test::WorkDir dir;
  const std::string envelopes(20000, 'e');
  dir.write("FOR007.DAT", envelopes);
  dir.write("FOR000.DAT", "second order");
  const suite_test::ProgramRun full =
      dir.run("beamview", "", {"K"}, suite_test::file_size_limit(8192));
  EXPECT_EQ(full.status(), 0);
  EXPECT_EQ(full.out, "");
  EXPECT_TRUE(full.err.ends_with(
      " FOR007.DAT not kept: the copy to FOR007.DAT.0 failed, the name stays free.\n"))
      << full.err;
  EXPECT_FALSE(dir.exists("FOR007.DAT.0"));
  EXPECT_EQ(dir.read("FOR000.DAT.0"), "second order");

  EXPECT_EQ(dir.run("beamview", "", {"K"}).status(), 0);
  EXPECT_EQ(dir.read("FOR007.DAT.0"), envelopes);
  EXPECT_EQ(dir.read("FOR000.DAT.1"), "second order");
}

// The two sequences are numbered apart; a removed name is filled again;
// when all ten names are taken nothing is copied.
TEST(KeepMode, SequencesAreNumberedApart) {
  suite_test::WorkDir dir;
  dir.write("FOR007.DAT", "new");
  dir.write("FOR007.DAT.1", "one");
  dir.write("FOR000.DAT.0", "kept");
  EXPECT_EQ(dir.run("beamview", "", {"K"}).status(), 0);
  EXPECT_EQ(dir.read("FOR007.DAT.0"), "new");
  EXPECT_EQ(dir.read("FOR007.DAT.1"), "one");
  EXPECT_FALSE(dir.exists("FOR000.DAT.1"));  // no FOR000.DAT: nothing to keep

  dir.write("FOR000.DAT", "second");
  for (char n = '2'; n <= '9'; ++n) dir.write(std::string("FOR007.DAT.") + n, "taken");
  EXPECT_EQ(dir.run("beamview", "", {"K"}).status(), 0);
  EXPECT_EQ(dir.read("FOR000.DAT.1"), "second");
  EXPECT_EQ(dir.read("FOR007.DAT.0"), "new");
  EXPECT_EQ(dir.read("FOR007.DAT.9"), "taken");
  EXPECT_EQ(dir.listing(),
            "FOR000.DAT\nFOR000.DAT.0\nFOR000.DAT.1\nFOR007.DAT\nFOR007.DAT.0\nFOR007.DAT.1\n"
            "FOR007.DAT.2\nFOR007.DAT.3\nFOR007.DAT.4\nFOR007.DAT.5\nFOR007.DAT.6\n"
            "FOR007.DAT.7\nFOR007.DAT.8\nFOR007.DAT.9\n");
}

}  // namespace
}  // namespace beamview_test
