/*
 * Gives the PostScript tests the lines every page opens with, and a check that Ghostscript renders
 * a page file into page.png without printing anything. gs runs through the shell with its output
 * in gs.log, both in the current directory, so tests call it from a scratch directory.
 */
#include "tests/graphics/ps_page.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace graphics_test {

std::vector<std::string> page_opening(std::string_view translation) {
  return {
      "%!PS-Adobe-3.0",
      " /m {moveto} def",
      " /d {lineto} def",
      " /s {show} def",
      " /w {setlinewidth} def",
      " /st {stroke} def",
      " /c {setrgbcolor} def",
      " newpath 1 setlinecap 1 setlinejoin",
      " 90 rotate",
      " 0 -533 translate",
      " 19 -23 translate",
      std::string(translation),
  };
}

std::string render_problems(const std::string& page) {
  // An old page.png is removed first, so its presence afterwards shows this run wrote it.
  std::filesystem::remove("page.png");
  const std::string command =
      "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -sOutputFile=page.png " + page +
      " >gs.log 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream log("gs.log");
  std::stringstream said;
  said << log.rdbuf();
  // Any output from gs counts as a problem, even with exit status 0.
  if (status == 0 && said.str().empty() && std::filesystem::exists("page.png")) return "";
  return page + ": status " + std::to_string(status) + "\n" + said.str();
}

}  // namespace graphics_test
