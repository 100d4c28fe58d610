#include "tests/graphics/probe_io.h"

#include "common/record.h"
#include "graphics/xwi.h"

namespace x11test {

void say(const std::string& line) {
  rec::write(rec::kStdOutUnit, "(A)", line);
  rec::write(rec::kStdOutUnit, "($)");  // pushes the output out at once
}

void acknowledge() {
  int w, h;
  xwi::getwindim(w, h);
  say("ok");
}

void serve_commands(const std::function<bool(const std::string&)>& execute) {
  rec::Text<600> line;
  while (rec::read(rec::kStdInUnit, "(A)", rec::kErrEndAlt, line) == 0) {
    if (!execute(std::string(line.trimmed()))) break;
    line = "";
  }
  rec::stop();
}

}  // namespace x11test
