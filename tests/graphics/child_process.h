// A program run under test with its standard input and output on pipes
// (standard error is inherited unless it goes to a file).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace x11test {

using std::chrono::milliseconds;

class ChildProcess {
 public:
  // Starts argv[0] with the extra environment entries ("NAME=value"), in
  // `directory` when one is given, and with standard error written to
  // `error_file` when one is given.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               const std::string& directory = {}, const std::string& error_file = {});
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
  // The exit status (or 128 + signal), or nothing when it runs on.
  std::optional<int> wait_exit(milliseconds timeout);

  pid_t pid() const { return pid_; }

 private:
  bool fill(milliseconds timeout);

  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffer_;
  std::optional<int> status_;
};

}  // namespace x11test
