// The line protocol of the window probes: commands one a line on standard
// input, answers one a line on standard output, and each command
// acknowledged with "ok" once the server has carried out its requests.
#pragma once

#include <functional>
#include <string>

namespace graphics_test {

// One line of answer, pushed out at once.
void say(const std::string& line);

// What a probe's command did.
enum class Done {
  kDrawn,     // acknowledged once the server has carried it out
  kAnswered,  // it wrote its "ok" itself
  kUnknown,   // no such command: "bad command: " and the line, then "ok"
};

// Hands each command line to `execute` until the line "quit" or the end of
// the input; then the program stops.
[[noreturn]] void serve_commands(const std::function<Done(const std::string&)>& execute);

}  // namespace graphics_test
