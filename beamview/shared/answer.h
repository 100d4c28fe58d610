// The answers of the main window's prompt and the commands they stand for.
//
// An answer is the typed text, "CONTROL_Z", or "MOUSE1" to "MOUSE3" followed
// by the pointer position in two fields of 7 characters.  Only the leading
// characters of a command are compared, case as the table shows.
#pragma once

#include <optional>
#include <string_view>

#include "common/record.h"

namespace beamview {

using Answer = rec::Text<80>;

enum class Command {
  kPrintMenu,    // MOUSE1
  kInspect,      // MOUSE3
  kNothing,      // MOUSE2
  kEnd,          // CONTROL_Z, and every answer that is no command
  kPrintDev1,    // P1
  kPrintDev2,    // P2
  kPrintDac,     // PX: with the converter-value table
  kPrintGauss,   // PG: with the field table
  kPrintBw,      // L...
  kPrintColour,  // C...
  kEditRun,      // NE: ./edit, then a new run
  kInputRun,     // NI: ./i, then a new run
  kQuadRun,      // R alone: ./vemo2 with the quadrupole cards
  kRedraw,       // N alone
};

Command command_of(const Answer& answer);

// The pointer position of a mouse answer, window pixels, in characters 7-20
// of the answer; none when they do not hold two numbers.
struct Pointer {
  float x = 0.0f;
  float y = 0.0f;
};
std::optional<Pointer> read_pointer(std::string_view answer);

// The same for an answer of the main window, where fields that do not hold
// numbers read as 0.
Pointer pointer_of(const Answer& answer);

}  // namespace beamview
