/*
 * Turns the answers of the ellipse viewer's prompt into requests. apply_menu_pick rewrites the
 * answer as the picked entry's text, so that classify_answer then treats menu picks and typed
 * answers alike. classify_answer tries its rules in a fixed order, and an answer that meets none
 * selects an element.
 */
#include "beamview/ellipses/ellipse_answers.h"

#include "beamview/shared/print_copy.h"

namespace beamview {
namespace {

bool begins(const ViewerAnswer& answer, std::string_view start) {
  return answer.view().starts_with(start);
}

ViewerRequest print(int colour, std::string_view command, bool echo_second = false) {
  return {AnswerKind::kPrint, colour, command, echo_second, 0};
}

ViewerRequest request(AnswerKind kind, int frames = 0) {
  return {kind, 0, {}, false, frames};
}

}  // namespace

bool apply_menu_pick(int pick, ViewerAnswer& answer) {
  // The leading characters each entry writes over the answer.
  constexpr std::array<std::string_view, 8> kLeading = {"HELP", "*1", "*2", "*3",
                                                        "*4",   "P1", "P2", "L"};
  // Only the leading characters change: pick 8 on "MOUSE1..." gives "LOUSE1...", which classifies
  // as a black-and-white print by its first character.
  if (pick >= 1 && pick <= 8) {
    const std::string_view leading = kLeading[static_cast<std::size_t>(pick - 1)];
    for (std::size_t i = 0; i < leading.size(); ++i) answer[i] = leading[i];
  } else if (pick == 9) {
    answer = "";
  } else if (pick == 10) {
    answer = "-1";
  }
  // A pick outside 1 to 11 leaves the answer unchanged and returns true, so it is classified as it
  // stands.
  return pick != 11;
}

ViewerRequest classify_answer(const ViewerAnswer& answer) {
  const char first = answer[0];
  if (first == 'L' || first == 'l') return print(0, kPrintBw);
  // An uppercase 'O' in second place, as in "CONTROL_Z", keeps a C answer out of the colour print
  // so that the quit rule can meet it.
  if ((first == 'C' || first == 'c') && answer[1] != 'O') return print(1, kPrintColour, true);
  if (begins(answer, "P1") || begins(answer, "p1")) return print(1, kPrintDev1);
  if (begins(answer, "P2") || begins(answer, "p2")) return print(0, kPrintDev2);
  if (begins(answer, "HELP") || begins(answer, "help")) return request(AnswerKind::kHelp);
  for (int n = 1; n <= 4; ++n) {
    // '0' + n is the digit's character, so "*3" asks for three frames, while "*5" or "*0" falls
    // through to selection.
    if (first == '*' && answer[1] == '0' + n) return request(AnswerKind::kFrames, n);
  }
  if (begins(answer, "quit") || begins(answer, "QUIT") || begins(answer, "CONTROL_Z")) {
    return request(AnswerKind::kQuit);
  }
  return request(AnswerKind::kSelect);
}

}  // namespace beamview
