// A small program that draws the second-order plot into a window on
// command, so that tests can look at the window from outside.  It works in
// the directory given as its argument; commands come one a line on
// standard input, and each ends with the line "ok" once the server has
// carried out its requests.
//
//   open WX WY                      the main window, 1000 WX by 800 WY pixels
//   erase
//   dtmw ZMIN ZMAX IYUEB LTR WX WY ARG...   prints "ltr N", the flag after it
//   quit
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "beamview/second_order/second_order_plot.h"
#include "common/record.h"
#include "graphics/pen.h"
#include "graphics/xwi.h"
#include "tests/beamview/second_order_fixture.h"
#include "tests/graphics/probe_io.h"

namespace {

using graphics_test::Done;
using graphics_test::say;

void draw(std::istringstream& args) {
  float zmin, zmax, wx, wy;
  std::int32_t iyueb, ltr;
  args >> zmin >> zmax >> iyueb >> ltr >> wx >> wy;
  std::vector<std::string> given;
  for (std::string a; args >> a;) given.push_back(a);
  const std::vector<std::string_view> arguments(given.begin(), given.end());
  graphics::WindowPen window;
  beamview::dtmw(window, beamview_test::codes(arguments), zmin, zmax, iyueb, ltr, wx, wy);
  say("ltr " + std::to_string(ltr));
}

Done execute(const std::string& line) {
  std::istringstream args(line);
  std::string command;
  args >> command;
  if (command == "open") {
    float wx, wy;
    args >> wx >> wy;
    graphics::xwi::inixwi(std::string("second-order probe") + '\0', 30.0f, 40.0f, 1000.0f * wx,
                          800.0f * wy);
    graphics::xwi::erase();
  } else if (command == "erase") {
    graphics::xwi::erase();
  } else if (command == "dtmw") {
    draw(args);
  } else {
    return Done::kUnknown;
  }
  return Done::kDrawn;
}

}  // namespace

int main(int argc, char** argv) {
  rec::start(argc, argv);
  if (argc < 2 || chdir(argv[1]) != 0) rec::stop("no working directory");
  graphics_test::serve_commands(execute);
}
