// beamview_demo DIR: shows the example run in beamview on a private Xvfb
// and works the window as a user would, for `make demo` on a machine
// without a display.  It keeps a picture of the window as beamview.png,
// picks the colour copy in the print menu (the stand-in ./print renders
// KELVA.PS to KELVA.pdf), ends beamview through the menu and says where
// the files are.  Every step waits a bounded time; a step that fails ends
// the demo with status 1, and beamview with it.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "beamview/shared/print_copy.h"
#include "tests/graphics/window_colours.h"
#include "tests/graphics/x11_driver.h"
#include "tests/support/child_process.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto kStep = 10s;
constexpr auto kPrinting = 60s;  // Ghostscript renders the page meanwhile
constexpr int kColourCopyEntry = 4;
constexpr int kExitEntry = 7;
constexpr std::size_t kMenuEntries = 8;
using graphics_test::kRed;

[[noreturn]] void fail(const std::string& what) {
  std::cout << "== The demo stopped: " << what << "\n";
  std::exit(1);
}

std::string read_file(const fs::path& path) {
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
  }
  return text;
}

class Demo {
 public:
  Demo(const fs::path& dir, const std::string& display)
      : dir_(dir),
        x_(display),
        beamview_({(dir / "bin" / "beamview").string()},
                  {.env = {"DISPLAY=" + display}, .directory = dir.string()}) {}

  void show_the_picture() {
    window_ = x_.find_window("KELVARION", kStep);
    if (window_ == 0 || !x_.wait_viewable(window_, kStep)) fail("beamview showed no window");
    if (!wait_for_prompt(kStep)) fail("beamview did not come to its prompt");
    if (!x_.save_png(window_, (dir_ / "beamview.png").string())) fail("no picture of the window");
  }

  // True when the print command logged the copy.
  bool print_a_colour_copy() {
    const std::string before = read_file(dir_ / "print.log");
    pick_in_print_menu(kColourCopyEntry);
    if (!wait_for_prompt(kPrinting)) fail("beamview did not come back from the print");
    return read_file(dir_ / "print.log") != before;
  }

  void end_beamview() {
    pick_in_print_menu(kExitEntry);
    if (beamview_.wait_exit(kStep) != 0) fail("beamview did not end");
  }

 private:
  // At its prompt the window holds the keyboard and shows the prompt's
  // red block cursor in the strip along its top edge.
  bool wait_for_prompt(std::chrono::milliseconds timeout) {
    return graphics_test::wait_until(
        [&] {
          const graphics_test::Geometry g = x_.geometry(window_);
          return x_.focus() == window_ &&
                 x_.area_shows(window_, 0, 0, g.width, g.height / 20, kRed);
        },
        timeout);
  }

  // A click of the left button opens the menu at the pointer.
  void pick_in_print_menu(int entry) {
    const graphics_test::Geometry g = x_.geometry(window_);
    x_.click(window_, g.width / 2, g.height / 2, 1);
    const std::vector<Window> panes = x_.menu_panes(window_, kMenuEntries, kStep);
    if (panes.size() != kMenuEntries) fail("no print menu");
    const Window pane = panes[static_cast<std::size_t>(entry - 1)];
    const graphics_test::Geometry p = x_.geometry(pane);
    x_.click(pane, p.width / 2, p.height / 2, 1);
  }

  fs::path dir_;
  graphics_test::X11Driver x_;
  suite_test::ChildProcess beamview_;
  Window window_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: beamview_demo DIR\n";
    return 2;
  }
  const fs::path dir = fs::weakly_canonical(fs::absolute(argv[1]));
  std::cout << "== beamview on a private X display in " << dir.string() << "\n" << std::flush;
  graphics_test::Xvfb server;
  if (!server.running()) fail("Xvfb did not start");
  Demo demo(dir, server.display());
  demo.show_the_picture();
  const bool printed = demo.print_a_colour_copy();
  demo.end_beamview();
  std::cout << "== The window as beamview showed it: " << (dir / "beamview.png").string() << "\n";
  if (!printed) fail("the colour copy was not printed");
  std::cout << "== Its colour copy: " << (dir / beamview::kPageFileName).string()
            << ", rendered by ./print to " << (dir / "KELVA.pdf").string() << "\n";
  return 0;
}
