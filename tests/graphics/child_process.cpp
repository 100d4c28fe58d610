/*
 * Runs a program as a child process joined by two pipes, so a test can send it input lines and
 * read its standard output within time limits. The constructor forks and wires the child's
 * standard input and output to the pipes, and standard error to a file if one is named. It then
 * executes argv[0], while the parent keeps the write end in in_ and the read end in out_. fill
 * appends what poll finds ready to buffer_, which read_line, wait_for_line and read_all take from,
 * so bytes read but not yet used wait for the next call. wait_exit keeps the exit status in
 * status_, which the destructor checks so it does not wait twice.
 */
#include "tests/graphics/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

namespace x11test {

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& env, const std::string& directory,
                           const std::string& error_file) {
  int to_child[2], from_child[2];
  // If a pipe cannot be made, the constructor returns without forking.
  if (pipe2(to_child, O_CLOEXEC) != 0 || pipe2(from_child, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    // The child is killed if the test process dies, so no child is left behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The pipe descriptors are close-on-exec, but their dup2 copies are not. Only 0 and 1, and 2
    // if a file is named, stay open in the executed program.
    dup2(to_child[0], 0);
    dup2(from_child[1], 1);
    if (!error_file.empty()) {
      const int fd = open(error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0) _exit(127);
      dup2(fd, 2);
    }
    // A failed open, chdir or exec ends the child with 127, which wait_exit then reports.
    if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(127);
    // Each NAME=value entry is added to, or replaces one in, the inherited environment before the
    // exec.
    for (const auto& entry : env) putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  ::close(to_child[0]);
  ::close(from_child[1]);
  in_ = to_child[1];
  out_ = from_child[0];
  // Ignoring SIGPIPE in the test process makes a send to a child that has exited fail as a write
  // error rather than end the test.
  signal(SIGPIPE, SIG_IGN);
}

// Input is closed first, so a child reading standard input sees end of file and can exit. It gets
// up to 2 seconds before it is killed and reaped.
ChildProcess::~ChildProcess() {
  close_input();
  if (out_ >= 0) ::close(out_);
  if (pid_ > 0 && !status_) {
    if (!wait_exit(milliseconds(2000))) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
}

void ChildProcess::send(const std::string& line) {
  const std::string data = line + "\n";
  // The write's result is not checked, and a short write is not retried.
  if (in_ >= 0) (void)!write(in_, data.data(), data.size());
}

void ChildProcess::close_input() {
  if (in_ >= 0) ::close(in_);
  in_ = -1;
}

// Returns false on a timeout or poll failure. It also returns false at end of file or a read
// error, where it closes out_, so later calls fail at once through out_ < 0.
bool ChildProcess::fill(milliseconds timeout) {
  pollfd p{out_, POLLIN, 0};
  if (out_ < 0 || poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return false;
  char chunk[4096];
  const ssize_t n = read(out_, chunk, sizeof chunk);
  if (n <= 0) {
    ::close(out_);
    out_ = -1;
    return false;
  }
  buffer_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

// Returns one line without its newline. An unfinished line stays in buffer_ and is still there
// after a timeout.
std::optional<std::string> ChildProcess::read_line(milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const auto newline = buffer_.find('\n');
    if (newline != std::string::npos) {
      std::string line = buffer_.substr(0, newline);
      buffer_.erase(0, newline + 1);
      return line;
    }
    const auto left =
        std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !fill(left)) return std::nullopt;
  }
}

// Lines read before the wanted one are dropped.
bool ChildProcess::wait_for_line(const std::string& line, milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    const auto next = read_line(left);
    if (!next) return false;
    if (*next == line) return true;
  }
}

// Reads until end of file or the deadline. It returns everything buffered, including an unfinished
// last line, and leaves buffer_ empty.
std::string ChildProcess::read_all(milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (out_ >= 0) {
    const auto left =
        std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !fill(left)) break;
  }
  std::string all;
  all.swap(buffer_);
  return all;
}

std::optional<int> ChildProcess::wait_exit(milliseconds timeout) {
  if (status_) return status_;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // A normal exit gives its exit code, and a child killed by a signal gives 128 plus the
      // signal number: SIGKILL, which is 9, gives 137. Until then the loop checks every 5 ms.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return status_;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(milliseconds(5));
  }
}

}  // namespace x11test
