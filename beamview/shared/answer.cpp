/*
 * Maps a prompt answer to its command by its leading characters, and reads the pointer position
 * from a mouse answer.
 */
#include "beamview/shared/answer.h"

#include <string_view>

namespace beamview {
namespace {

// An answer is the command when it begins with one of the two spellings.
struct AnswerRule {
  std::string_view upper;
  std::string_view lower;
  Command command;
};

// Tested in this order.
constexpr AnswerRule kAnswerRules[] = {
    {"MOUSE1", "MOUSE1", Command::kPrintMenu},
    {"MOUSE3", "MOUSE3", Command::kInspect},
    {"MOUSE2", "MOUSE2", Command::kNothing},
    {"CONTROL_Z", "CONTROL_Z", Command::kEnd},
    {"P1", "p1", Command::kPrintDev1},
    {"P2", "p2", Command::kPrintDev2},
    {"PX", "px", Command::kPrintDac},
    {"PG", "pg", Command::kPrintGauss},
    {"L", "l", Command::kPrintBw},
    {"C", "c", Command::kPrintColour},
    {"NE", "ne", Command::kEditRun},
    {"NI", "ni", Command::kInputRun},
    {"R ", "r ", Command::kQuadRun},
    {"N ", "n ", Command::kRedraw},
};

}  // namespace

Command command_of(const Answer& answer) {
  const std::string_view text = answer.view();
  for (const AnswerRule& rule : kAnswerRules) {
    // The first rule whose spelling begins the answer wins, so NE and NI are tested before N. The
    // trailing blank of "R " and "N " keeps an answer such as "RX" from matching.
    if (text.starts_with(rule.upper) || text.starts_with(rule.lower)) return rule.command;
  }
  return Command::kEnd;
}

std::optional<Pointer> read_pointer(std::string_view answer) {
  Pointer p;
  // Characters 7 to 20 are read as two fields of 7; a read error or end of text gives none.
  if (!rec::read(answer.substr(6, 14), "(2F7.1)", rec::kErrEndAlt, p.x, p.y).ok()) return {};
  return p;
}

Pointer pointer_of(const Answer& answer) {
  return read_pointer(answer.view()).value_or(Pointer{});
}

}  // namespace beamview
