// Runs a built program in a directory with the given standard input and
// collects its standard output, standard error and how it ended.
#pragma once

#include <string>
#include <vector>

#include "child_process.h"

namespace suite_test {

struct ProgramRun : ProgramEnd {
  std::string out;
  std::string err;
};

ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::string& directory, const std::string& input = "",
                       const ChildSetup& setup = {});

// Like run_program, but standard input stays open after `input`, and the
// program gets `sig` once `due` holds (ChildProcess::exchange).
ProgramRun run_program_until(const std::string& program, const std::vector<std::string>& args,
                             const std::string& directory, const std::string& input,
                             const SignalDue& due, int sig);

}  // namespace suite_test
