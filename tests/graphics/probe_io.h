// The line protocol of the window probes: commands one a line on standard
// input, answers one a line on standard output, and each command
// acknowledged with "ok" once the server has carried out its requests.
#pragma once

#include <functional>
#include <string>

namespace x11test {

// One line of answer, pushed out at once.
void say(const std::string& line);

// A round trip to the server, so that it has done everything asked so far,
// then "ok".
void acknowledge();

// Hands each command line to `execute` until it returns false or the input
// ends; then the program stops.
[[noreturn]] void serve_commands(const std::function<bool(const std::string&)>& execute);

}  // namespace x11test
