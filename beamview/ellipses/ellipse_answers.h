// The answers of the ellipse viewers' prompt: the pop-up menu that the left
// button brings up, and what an answer asks for.  Every test looks at the
// answer's leading characters only, case as written.
#pragma once

#include <array>
#include <string_view>

#include "common/record.h"

namespace beamview {

using ViewerAnswer = rec::Text<20>;

inline constexpr std::array<std::string_view, 11> kViewerMenu = {
    "Help             HELP", "1 Frame/page       *1", "2 Frames/page      *2",
    "3 Frames/page      *3", "4 Frames/page      *4", "Print w Dev1 (GS)  P1",
    "Print w Dev2 (GS)  P2", "PS Laser Copy       L", "Next z           <CR>",
    "Previous z         -1", "Quit           CNTR_Z",
};

// Rewrites the answer as the menu entry `pick` (1 to 11) asks: entries 1 to 8
// overwrite its leading characters, 9 and 10 replace it by next and previous.
// False for entry 11, which ends the dialogue; any other pick leaves the
// answer as it is.
bool apply_menu_pick(int pick, ViewerAnswer& answer);

enum class AnswerKind { kPrint, kHelp, kFrames, kQuit, kSelect };

struct ViewerRequest {
  AnswerKind kind = AnswerKind::kSelect;
  // kPrint: the page's colour flag, the print command, and whether the
  // answer's second character is first written on the terminal.
  int colour = 0;
  std::string_view command;
  bool echo_second = false;
  int frames = 0;  // kFrames: 1 to 4
};

// The first rule of the answer table that the answer meets.
ViewerRequest classify_answer(const ViewerAnswer& answer);

}  // namespace beamview
