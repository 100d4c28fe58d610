/*
 * run_program and run_program_until both go through run_with. It builds argv, starts the child
 * with standard error on a pipe, runs exchange, then waits for the end.
 */
#include "run_program.h"

namespace suite_test {
namespace {

ProgramRun run_with(const std::string& program, const std::vector<std::string>& args,
                    const std::string& directory, const std::string& input, const ChildSetup& setup,
                    const SignalDue* due, int sig) {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  // error_pipe makes exchange gather standard error into run.err.
  ChildProcess child(argv, {.directory = directory, .error_pipe = true, .setup = setup});
  ProgramRun run;
  // Returns once both streams close or are abandoned; wait then blocks until the program has
  // ended.
  child.exchange(input, run.out, run.err, due, sig);
  // Fills only the ProgramEnd part of run, leaving out and err as exchange left them.
  static_cast<ProgramEnd&>(run) = child.wait();
  return run;
}

}  // namespace

ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::string& directory, const std::string& input,
                       const ChildSetup& setup) {
  return run_with(program, args, directory, input, setup, nullptr, 0);
}

ProgramRun run_program_until(const std::string& program, const std::vector<std::string>& args,
                             const std::string& directory, const std::string& input,
                             const SignalDue& due, int sig) {
  return run_with(program, args, directory, input, {}, &due, sig);
}

}  // namespace suite_test
