/*
 * For the three run commands, repaints the last curves in colour 1 and calls vt220_pop. It then
 * keeps copies of the previous output, runs the command's change step followed by the run, pushes
 * back, and draws the new run in colour 2. Any other command does nothing.
 */
#include "beamview/new_run.h"

#include <string_view>

#include "beamview/kept_runs.h"
#include "beamview/picture.h"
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

// Draws the pending polyline and leaves the pen in colour 1.
void finish_polyline() {
  xwi::gramov(0.0f, 0.0f);
  xwi::set_col(1);
}

}  // namespace

void new_run(Command kind, const WindowScale& scale) {
  for (const RunKind& run : kRunKinds) {
    if (run.kind != kind) continue;
    // Only the quad-card run closes the quad-card unit before the run starts.
    if (run.reads_quad_cards) rec::close(plotfiles::kQuadCardUnit);
    xwi::set_col(1);
    repaint_last_curves(scale);
    finish_polyline();
    xwi::vt220_pop();
    saverun();
    (void)rec::shell(run.change_command);
    (void)rec::shell(kRunCommand);
    xwi::set_col(2);
    xwi::vt220_push();
    draw_new_run(scale);
    finish_polyline();
    return;
  }
}

}  // namespace beamview
