/*
 * Maps a run command to its change command and runs a fixed sequence around it. The sequence
 * closes the quad card unit when the run reads it, repaints the last curves, leaves the window and
 * keeps the current run. It then runs the change and the computation, returns to the window and
 * draws the new curves.
 */
#include "beamview/display/new_run.h"

#include <string_view>

#include "beamview/display/picture.h"
#include "beamview/shared/kept_runs.h"
#include "common/record.h"
#include "graphics/xwi.h"
#include "plotfiles/quad_card_file.h"

namespace beamview {
namespace {

struct RunKind {
  Command kind;
  std::string_view change_command;
  bool reads_quad_cards;
};

constexpr RunKind kRunKinds[] = {
    {Command::kEditRun, "./edit", false},
    {Command::kInputRun, "./i", false},
    {Command::kQuadRun, "./vemo2", true},
};

constexpr std::string_view kRunCommand = "./s";

}  // namespace

void new_run(Command kind, const WindowScale& scale) {
  for (const RunKind& run : kRunKinds) {
    // A kind that is not in kRunKinds falls through the loop and does nothing.
    if (run.kind != kind) continue;
    if (run.reads_quad_cards) rec::close(plotfiles::kQuadCardUnit);
    repaint_last_curves(scale);
    graphics::xwi::vt220_pop();
    saverun();
    (void)rec::shell(run.change_command);
    (void)rec::shell(kRunCommand);
    graphics::xwi::vt220_push();
    draw_new_run(scale);
    return;
  }
}

}  // namespace beamview
