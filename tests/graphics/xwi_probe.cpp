// A small program that drives the window layer by commands on standard
// input, one a line, and answers on standard output, so that tests can act
// on its window from outside.  Every command ends with the line "ok" once
// the server has carried out its requests.
//
//   open X Y W H TITLE        mov X Y | drw X Y | col I | lined W | linex S
//   lines                     a 1000-point polyline (see below)
//   text FONT X Y TEXT        erase | eraser X1 Y1 X2 Y2 | marker X Y W H ON
//   save | pop | push | windim | screenres | sleep MS | inter | mpos
//   prompt LEN X Y|PROMPT     prints "prompting", then "answer [...]"
//   menu X Y|L1|L2...         menu2 X Y S1 S2...|L1|...   menu3 X Y CUR|TITLE|L1|...
//   pen XSCALE YSCALE         a figure through the window pen
//   close | quit
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/record.h"
#include "graphics/pen.h"
#include "graphics/xwi.h"
#include "tests/graphics/probe_io.h"

namespace {

using graphics_test::Done;
using graphics_test::say;

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

std::string number(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
  return buffer;
}

// Points i = 0 .. 1000 in rows of 100: x = 20 + 7 (i mod 100), y = 50 + 50 (i div 100).
void lines() {
  graphics::xwi::gradrw(20.0f, 50.0f);
  for (int i = 1; i <= 1000; ++i) {
    graphics::xwi::gradrw(static_cast<float>(20 + 7 * (i % 100)),
                          static_cast<float>(50 + 50 * (i / 100)));
  }
}

int run_menu(const std::string& command, std::istringstream& args, const std::string& rest) {
  std::vector<std::string> parts = split(rest, '|');
  float x, y;
  args >> x >> y;
  if (command == "menu3") {
    int current;
    args >> current;
    const std::string title = parts.size() > 1 ? parts[1] + '\0' : std::string();
    std::vector<std::string_view> labels(parts.begin() + 2, parts.end());
    const int picked =
        graphics::xwi::menu3(x, y, 0, static_cast<int>(labels.size()), labels, title, current);
    say("menu3 " + std::to_string(picked));
    return picked;
  }
  std::vector<std::string_view> labels(parts.begin() + 1, parts.end());
  const int n = static_cast<int>(labels.size());
  if (command == "menu2") {
    std::vector<std::int32_t> sel;
    for (std::int32_t s; args >> s;) sel.push_back(s);
    const int marked = graphics::xwi::menu2(x, y, 0, n, labels, sel);
    std::string line = "menu2 " + std::to_string(marked) + " sel";
    for (std::int32_t s : sel) line += " " + std::to_string(s);
    say(line);
    return marked;
  }
  // "menu N X Y|L" repeats one label N times (for the bounds).
  int repeat = 0;
  if (command == "menun") {
    repeat = static_cast<int>(x);
    x = y;
    args >> y;
    labels.assign(static_cast<std::size_t>(repeat), parts.at(1));
  }
  const int picked = graphics::xwi::menu(x, y, 0, static_cast<int>(labels.size()), labels);
  say("menu " + std::to_string(picked));
  return picked;
}

void prompt(std::istringstream& args, const std::string& rest) {
  int length;
  float x, y;
  args >> length >> x >> y;
  std::string answer(static_cast<std::size_t>(length), ' ');
  answer += "####";  // past the caller's variable: must stay as it is
  const auto bar = rest.find('|');
  const std::string text = rest.substr(bar + 1) + '\0';
  say("prompting");
  graphics::xwi::getinp(x, y, text,
                        std::span<char>(answer.data(), static_cast<std::size_t>(length)));
  say("answer [" + answer + "]");
}

void figure(float xscale, float yscale) {
  graphics::WindowPen pen;
  pen.colour(2);
  pen.move(10.0f * xscale, 10.0f * yscale);
  pen.draw(100.0f * xscale, 10.0f * yscale);
  pen.text_size(1.0f);
  pen.colour(7);
  pen.text(10.0f * xscale, 50.0f * yscale, "Pen");
  pen.move(0.0f, 0.0f);
}

Done execute(const std::string& line) {
  const std::string head = line.substr(0, line.find('|'));
  std::istringstream args(head);
  std::string command;
  args >> command;
  float a = 0, b = 0, c = 0, d = 0;
  if (command == "open") {
    args >> a >> b >> c >> d;
    std::string title;
    std::getline(args >> std::ws, title);
    graphics::xwi::inixwi(title + '\0', a, b, c, d);
  } else if (command == "mov" && args >> a >> b) {
    graphics::xwi::gramov(a, b);
  } else if (command == "drw" && args >> a >> b) {
    graphics::xwi::gradrw(a, b);
  } else if (command == "lines") {
    lines();
  } else if (command == "col" && args >> a) {
    graphics::xwi::set_col(static_cast<int>(a));
  } else if (command == "lined" && args >> a) {
    graphics::xwi::lined(static_cast<int>(a));
  } else if (command == "linex" && args >> a) {
    graphics::xwi::linex(static_cast<int>(a));
  } else if (command == "text") {
    int font;
    args >> font >> a >> b;
    std::string text;
    std::getline(args >> std::ws, text);
    graphics::xwi::text_out(text + '\0', a, b, font);
  } else if (command == "erase") {
    graphics::xwi::erase();
  } else if (command == "eraser" && args >> a >> b >> c >> d) {
    graphics::xwi::eraser(a, b, c, d);
  } else if (command == "marker" && args >> a >> b >> c >> d) {
    int on;
    args >> on;
    graphics::xwi::marker(a, b, c, d, on);
  } else if (command == "save") {
    graphics::xwi::grasave();
  } else if (command == "pop") {
    graphics::xwi::vt220_pop();
  } else if (command == "push") {
    graphics::xwi::vt220_push();
  } else if (command == "windim") {
    int w, h;
    graphics::xwi::getwindim(w, h);
    say("windim " + std::to_string(w) + " " + std::to_string(h));
  } else if (command == "screenres") {
    int w, h;
    graphics::xwi::getscreenres(w, h);
    say("screenres " + std::to_string(w) + " " + std::to_string(h));
  } else if (command == "sleep" && args >> a) {
    graphics::xwi::mysleep(static_cast<int>(a));
  } else if (command == "inter") {
    int w, h;
    graphics::xwi::getwindim(w, h);  // a round trip: the events sent so far are in
    say("inter " + std::to_string(graphics::xwi::getinter()));
  } else if (command == "mpos") {
    float x, y;
    int button = 0;
    graphics::xwi::GetMpos(x, y, button);
    say("mpos " + number(x) + " " + number(y) + " " + std::to_string(button));
  } else if (command == "prompt") {
    prompt(args, line);
  } else if (command == "menu" || command == "menu2" || command == "menu3" || command == "menun") {
    run_menu(command, args, line);
  } else if (command == "pen" && args >> a >> b) {
    figure(a, b);
  } else if (command == "close") {
    graphics::xwi::closer();
    say("ok");
    return Done::kAnswered;
  } else {
    return Done::kUnknown;
  }
  return Done::kDrawn;
}

}  // namespace

int main(int argc, char** argv) {
  rec::start(argc, argv);
  graphics_test::serve_commands(execute);
}
