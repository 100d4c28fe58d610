// Runs a built program in a directory with the given standard input and
// collects its standard output, standard error and how it ended.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "child_setup.h"

namespace suite_test {

struct ProgramRun {
  std::string out;
  std::string err;
  int exit_status = -1;  // -1 when ended by a signal
  int signal = 0;        // the signal that ended it, or 0
  long max_rss_kib = 0;  // the most memory it held at once

  // As a shell reports it: the exit status, or 128 + the signal.
  int status() const { return signal != 0 ? 128 + signal : exit_status; }
};

ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::string& directory, const std::string& input = "",
                       const ChildSetup& setup = {});

// Holds for the output written so far when the program is to get its signal.
using SignalDue = std::function<bool(const std::string& out)>;

// Like run_program, but standard input stays open after `input`, and the
// program gets `sig` once `due` holds (asked whenever output arrives, at
// least every 10 ms, and taken as holding after 30 s).
ProgramRun run_program_until(const std::string& program, const std::vector<std::string>& args,
                             const std::string& directory, const std::string& input,
                             const SignalDue& due, int sig);

}  // namespace suite_test
