#include "tests/graphics/probe_io.h"

#include "common/record.h"
#include "graphics/xwi.h"

namespace graphics_test {

void say(const std::string& line) {
  rec::write(rec::kStdOutUnit, "(A)", line);
  rec::write(rec::kStdOutUnit, "($)");  // pushes the output out at once
}

void serve_commands(const std::function<Done(const std::string&)>& execute) {
  rec::Text<600> line;
  while (rec::read(rec::kStdInUnit, "(A)", rec::kErrEndAlt, line).ok()) {
    const std::string command(line.trimmed());
    line = "";
    if (command == "quit") break;
    const Done done = execute(command);
    if (done == Done::kAnswered) continue;
    if (done == Done::kUnknown) say("bad command: " + command);
    int w, h;
    graphics::xwi::getwindim(w, h);  // a round trip: the server has done everything
    say("ok");
  }
  rec::stop();
}

}  // namespace graphics_test
