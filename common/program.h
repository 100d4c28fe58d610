// The program around the records: start-up, the command line, the shell
// call, and every way a program of the suite ends.
//
// start() comes first in every main: it connects units 0, 5 and 6, installs
// the signal handlers and arranges that all units are closed (and cut after
// a write) however the program ends.
#pragma once

#include <span>
#include <string_view>

#include "common/text.h"

namespace rec {

void start(int argc, char** argv);

// Argument n cut or blank-padded into target; all blanks when there is none.
// Argument 0 is the program name as invoked.
void arg(int n, std::span<char> target);
template <std::size_t N>
void arg(int n, Text<N>& target) {
  arg(n, target.span());
}

// Hands the command text to the system shell unchanged, up to its length or a
// zero byte, and waits for it.  Buffered output is not pushed out first.
int shell(std::string_view command);

// Ends without a word; status 0.
[[noreturn]] void stop();
// "STOP <text> statement executed" on standard error; status 0.
[[noreturn]] void stop(std::string_view text);
// Ends with the given status.
[[noreturn]] void exit_program(int status);

}  // namespace rec
