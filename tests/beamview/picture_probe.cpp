// Draws the beam-line picture on command, so that tests can look at the
// window from outside: one command a line on standard input, each answered
// by "ok" once the server has carried out the drawing.
//
//   open            the main window at the scale of .dispoff (title "picture probe")
//   main | main2nd  the main display, with the envelope curves or the second-order call;
//                   says "complete" or "cut short" first
//   repaint | newrun   the new-run overlay: the last curves again, then FOR007.DAT
//   loop            closes the plot files, as the command loop does at its entry
//   range           prints "range ZMIN ZMAX" of the last drawing
//   ps SECORD ICOLOR IGAUSS IDAC   the PostScript copy into KELVA.PS (no window needed)
//   quit
// A command after the word "nosync" is answered without waiting for the
// server.
#include <sstream>
#include <string>

#include "beamview/display/picture.h"
#include "beamview/shared/window_scale.h"
#include "common/record.h"
#include "graphics/xwi.h"
#include "tests/graphics/probe_io.h"

namespace {

using graphics_test::Done;
using graphics_test::say;

beamview::WindowScale scale;

Done execute(const std::string& line) {
  std::istringstream args(line);
  std::string command;
  args >> command;
  const bool sync = command != "nosync";
  if (!sync) args >> command;
  const beamview::SecondOrderCodes codes;
  if (command == "open") {
    graphics::xwi::inixwi("picture probe", scale.XOFF, scale.YOFF, 1000.0f * scale.WX,
                          800.0f * scale.WY);
  } else if (command == "main" || command == "main2nd") {
    const bool complete = beamview::draw_main_display(scale, command == "main" ? nullptr : &codes);
    say(complete ? "complete" : "cut short");
  } else if (command == "repaint") {
    beamview::repaint_last_curves(scale);
  } else if (command == "newrun") {
    beamview::draw_new_run(scale);
  } else if (command == "loop") {
    beamview::close_plot_files();
  } else if (command == "range") {
    const beamview::ZRange r = beamview::last_z_range();
    std::ostringstream out;
    out << "range " << r.zmin << " " << r.zmax;
    say(out.str());
  } else if (command == "ps") {
    std::int32_t secord = 0, icolor = 0, igauss = 0, idac = 0;
    args >> secord >> icolor >> igauss >> idac;
    beamview::displaps(secord, codes, {.icolor = icolor, .igauss = igauss, .idac = idac});
    say("ok");  // there may be no window to wait for
    return Done::kAnswered;
  } else {
    return Done::kUnknown;
  }
  if (sync) return Done::kDrawn;
  say("ok");
  return Done::kAnswered;
}

}  // namespace

int main(int argc, char** argv) {
  rec::start(argc, argv);
  scale = beamview::read_window_scale(beamview::kMainWindow);
  graphics_test::serve_commands(execute);
}
