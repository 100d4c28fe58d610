#include "beamview/display/command_loop.h"

#include "beamview/display/element_menu.h"
#include "beamview/display/new_run.h"
#include "beamview/display/picture.h"
#include "beamview/display/print_menu.h"
#include "beamview/display/prints.h"
#include "beamview/display/prompt_strip.h"
#include "beamview/shared/answer.h"
#include "common/record.h"
#include "graphics/xwi.h"
#include "plotfiles/quad_card_file.h"

namespace beamview {
namespace {

// Where the loop goes after a command.
enum class Next { kPrompt, kLoopEntry, kRedraw };

constexpr std::string_view kPrompt = "L: Lasercopy, <CR>: Exit ";

// Every entry to the loop starts the quadrupole cards afresh: they are
// written from the start of FOR024.DAT, which is cut after the last card
// when it is closed.
void enter_loop() {
  close_plot_files();
  rec::open(plotfiles::kQuadCardUnit, plotfiles::kQuadCardFileName, rec::OpenStatus::kUnknown);
  rec::rewind(plotfiles::kQuadCardUnit);
}

// One answer of the prompt.  The whole answer is blanked first, so that no
// characters of an earlier, longer answer stand behind a short one.
Answer prompt(const WindowScale& scale) {
  Answer answer;
  clear_prompt_strip(scale.WX, scale.WY);
  ask_in_prompt_strip(scale.WY, kPrompt, answer.span());
  store_window_size(1);
  clear_prompt_strip(scale.WX, scale.WY);
  return answer;
}

[[noreturn]] void end_program() {
  graphics::xwi::vt220_pop();
  rec::stop();
}

Next inspect(const Answer& answer, const WindowScale& scale) {
  const Pointer p = pointer_of(answer);
  const ZRange range = last_z_range();
  const float z = p.x / (1000.0f * scale.WX) * (range.zmax - range.zmin) + range.zmin;
  constexpr std::int32_t open = 1;  // the element table is read at every call
  switch (getpar(p.x, p.y, z, open, scale.WX, scale.WY)) {
    case kInspectorNewRun:
      new_run(Command::kQuadRun, scale);
      return Next::kLoopEntry;
    case kInspectorNewReference:
      return Next::kRedraw;
    default:
      return Next::kPrompt;
  }
}

Next carry_out(Command command, const Answer& answer, DisplayState& state) {
  switch (command) {
    case Command::kPrintMenu:
      return carry_out(print_menu(answer), answer, state);
    case Command::kInspect:
      return inspect(answer, state.scale);
    case Command::kNothing:
      return Next::kPrompt;
    case Command::kEnd:
      end_program();
    case Command::kEditRun:
    case Command::kInputRun:
    case Command::kQuadRun:
      new_run(command, state.scale);
      return Next::kLoopEntry;
    case Command::kRedraw:
      return Next::kRedraw;
    case Command::kPrintDev1:
    case Command::kPrintDev2:
    case Command::kPrintDac:
    case Command::kPrintGauss:
    case Command::kPrintBw:
    case Command::kPrintColour:
      print(command, state);
      return Next::kLoopEntry;
  }
  return Next::kPrompt;
}

}  // namespace

void command_loop(DisplayState& state) {
  for (;;) {
    enter_loop();
    Next next = Next::kPrompt;
    while (next == Next::kPrompt) {
      const Answer answer = prompt(state.scale);
      next = carry_out(command_of(answer), answer, state);
    }
    if (next == Next::kRedraw) return;
  }
}

}  // namespace beamview
