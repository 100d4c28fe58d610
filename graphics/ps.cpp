#include "graphics/ps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/record.h"

namespace graphics::ps {
namespace {

struct Rgb {
  float red, green, blue;
};

constexpr std::array<Rgb, 8> kColours = {{
    {1.0f, 1.0f, 1.0f},  // white
    {0.0f, 0.0f, 0.0f},  // black
    {1.0f, 0.0f, 0.0f},  // red
    {0.0f, 1.0f, 0.0f},  // green
    {0.0f, 1.0f, 1.0f},  // cyan
    {1.0f, 0.0f, 1.0f},  // magenta
    {0.0f, 0.0f, 1.0f},  // blue
    {1.0f, 1.0f, 0.0f},  // yellow
}};

constexpr std::array<std::string_view, 10> kProlog = {
    "/m {moveto} def",
    "/d {lineto} def",
    "/s {show} def",
    "/w {setlinewidth} def",
    "/st {stroke} def",
    "/c {setrgbcolor} def",
    "newpath 1 setlinecap 1 setlinejoin",
    "90 rotate",
    "0 -533 translate",
    "19 -23 translate",
};

// A coordinate as the page can take it: a y fills at most six of its seven
// columns, so that a blank parts it from the x before it, and an x at most
// all seven; a farther point is drawn at the edge of that range rather than
// as asterisks, which would spoil the page.  Not a number stands at 0.
float within(float value, float low, float high) {
  return std::isnan(value) ? 0.0f : std::clamp(value, low, high);
}
float page_x(float x) {
  return within(coltag.xfac * x, -999.99f, 9999.99f);
}
float page_y(float y) {
  return within(coltag.yfac * y, -99.99f, 999.99f);
}

}  // namespace

std::string ps_string(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

void inips(std::string_view name, std::string_view header) {
  // A file that cannot be created is reported by the open that follows.
  if (!rec::open(kPsUnit, name, rec::OpenStatus::kUnknown, rec::Form::kFormatted,
                 rec::Access::kSequential, rec::kErrAlt)
           .ok()) {
    return;
  }
  rec::write(kPsUnit, "(A)", header);
  rec::close(kPsUnit);  // cut after the header: the file starts anew
}

void psopen(std::string_view name) {
  const std::string_view file = rec::text_trimmed(name);
  if (rec::is_connected(kPsUnit)) rec::close(kPsUnit);  // a page left open is not continued
  inips(file, "%!PS-Adobe-3.0");
  rec::open(kPsUnit, file, rec::OpenStatus::kUnknown, rec::Form::kFormatted, rec::Access::kAppend);
  for (std::string_view line : kProlog) rec::message_to(kPsUnit, line);
  rec::write(kPsUnit, "(2F6.1,' translate')", coltag.xtrans, coltag.ytrans);
}

void pscls() {
  rec::message_to(kPsUnit, "st showpage");
  rec::close(kPsUnit);
}

void psmov(float x, float y) {
  rec::write(kPsUnit, "(F7.2,F7.2,' m')", page_x(x), page_y(y));
}

void psdrw(float x, float y) {
  rec::write(kPsUnit, "(F7.2,F7.2,' d')", page_x(x), page_y(y));
}

void pstext(float x, float y, std::string_view text) {
  rec::write(kPsUnit, "(F7.2,F7.2,' m (',A,') s st')", page_x(x), page_y(y),
             std::string_view(ps_string(text)));
}

void pstxts(float size) {
  rec::write(kPsUnit, "(' /Courier findfont',F5.1,' scalefont setfont')", size);
}

void pslinw(float width) {
  rec::write(kPsUnit, "(' st',F5.2,' w st')", width);
}

bool setcol(int icol) {
  if (coltag.colour == 0 || icol < 0 || icol >= static_cast<int>(kColours.size())) return false;
  const Rgb& c = kColours[static_cast<std::size_t>(icol)];
  rec::write(kPsUnit, "(' st',3F4.1,' c st')", c.red, c.green, c.blue);
  return true;
}

void psflush() {
  rec::message_to(kPsUnit, "st");
}

}  // namespace graphics::ps
