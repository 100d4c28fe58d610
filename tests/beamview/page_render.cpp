/*
 * Runs Ghostscript on a PostScript page, writing page.png and capturing its output in gs.log, and
 * returns the page name, exit status and log unless both are quiet.
 */
#include "page_render.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace viewer_test {

std::string render_problems(const std::string& page) {
  const std::string command =
      "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -sOutputFile=page.png " + page +
      " >gs.log 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream log("gs.log");
  std::stringstream said;
  said << log.rdbuf();
  // An empty result needs both a zero status and an empty log.
  if (status == 0 && said.str().empty()) return "";
  return page + ": status " + std::to_string(status) + "\n" + said.str();
}

}  // namespace viewer_test
