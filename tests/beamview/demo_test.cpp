// The demo's driver on the example run: a picture of the window, the
// colour copy through ./print, beamview ended, all within bounded waits.
#include <gtest/gtest.h>

#include "example_dir.h"
#include "work_dir.h"

namespace {

TEST(BeamviewDemo, PictureAndColourCopyOnAPrivateDisplay) {
  suite_test::WorkDir dir;
  suite_test::lay_out_example(dir);
  ASSERT_EQ(dir.run("./s").status(), 0);
  const suite_test::ProgramRun run = dir.run("beamview_demo", "", {"."});
  const std::string picture = dir.path().string() + "/beamview.png";
  EXPECT_NE(run.out.find("== The window as beamview showed it: " + picture + "\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(dir.read("beamview.png").substr(0, 4), "\x89PNG");
  // The copy is printed once the figure writes KELVA.PS; the demo says so
  // either way and ends.
  const bool printed = dir.read("print.log") == "print c KELVA.PS\n";
  EXPECT_EQ(run.status(), printed ? 0 : 1) << run.out << run.err;
  EXPECT_EQ(dir.exists("KELVA.pdf"), printed);
}

}  // namespace
