// A program run under test, with its standard input and output on pipes and
// its standard error inherited, in a file or on a pipe.  Window tests talk to
// it line by line; run_program (run_program.h) hands it its whole input and
// gathers everything it writes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "child_setup.h"

namespace suite_test {

using std::chrono::milliseconds;

// Each member has an initializer, so that a caller names only those it sets:
// ChildOptions{.env = {"DISPLAY=:1"}, .directory = dir}.
struct ChildOptions {
  std::vector<std::string> env{};  // extra environment entries, "NAME=value"
  std::string directory{};         // where it runs; the test's own directory when empty
  std::string error_file{};        // its standard error goes to this file when given,
  bool error_pipe = false;         // or with this to the test (exchange)
  ChildSetup setup{};              // runs in its process just before it starts
};

// How a program ended.
struct ProgramEnd {
  int exit_status = -1;  // -1 when ended by a signal
  int signal = 0;        // the signal that ended it, or 0
  long max_rss_kib = 0;  // the most memory it held at once

  // As a shell reports it: the exit status, or 128 + the signal.
  int status() const { return signal != 0 ? 128 + signal : exit_status; }
};

// Holds for the output written so far when the program is to get its signal.
using SignalDue = std::function<bool(const std::string& out)>;

class ChildProcess {
 public:
  // Starts argv[0] with the default handling of the interrupt, quit and
  // broken-pipe signals that a terminal gives it; it is killed when the test
  // process dies.
  ChildProcess(const std::vector<std::string>& argv, const ChildOptions& options = {});
  // Closes its input and waits 2 s for its end before killing it.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void send(const std::string& line);  // one line on its standard input
  void close_input();
  // The next line of its standard output without the newline, or nothing
  // when none comes within the timeout or the output ends.
  std::optional<std::string> read_line(milliseconds timeout);
  // Reads lines until one equals `line`; false on timeout or end.
  bool wait_for_line(const std::string& line, milliseconds timeout);
  // Everything it writes until its output ends.
  std::string read_all(milliseconds timeout);

  // Feeds `input` and gathers its standard output, and its standard error
  // when that is on a pipe, until it closes them (or writes nothing for a
  // minute).  With `due`, standard input stays open after `input` until the
  // program has been sent `sig`, which happens once due holds (asked
  // whenever output arrives, at least every 10 ms, and taken as holding
  // after 30 s).
  void exchange(const std::string& input, std::string& out, std::string& err,
                const SignalDue* due = nullptr, int sig = 0);

  // The status as a shell reports it, or nothing when it runs on.
  std::optional<int> wait_exit(milliseconds timeout);
  // Waits for its end, however long it takes.
  ProgramEnd wait();

  pid_t pid() const { return pid_; }

 private:
  bool fill(milliseconds timeout);
  // Takes the ended process's wait status; false while it runs.
  bool reap(int options);

  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  int err_ = -1;
  std::string buffer_;
  std::optional<ProgramEnd> end_;
};

}  // namespace suite_test
