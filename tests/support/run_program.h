// Runs a built program in a directory with the given standard input and
// collects its standard output, standard error and how it ended.
#pragma once

#include <string>
#include <vector>

namespace suite_test {

struct ProgramRun {
  std::string out;
  std::string err;
  int exit_status = -1;  // -1 when ended by a signal
  int signal = 0;        // the signal that ended it, or 0
};

ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::string& directory, const std::string& input = "");

// Sends `sig` to the program once `ready_file` exists in `directory`.
ProgramRun run_program_and_signal(const std::string& program,
                                  const std::vector<std::string>& args,
                                  const std::string& directory, const std::string& ready_file,
                                  int sig);

}  // namespace suite_test
