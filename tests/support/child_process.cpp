/*
 * Starts a program under test on pipes and drives it from the test. The constructor forks, and the
 * child wires the pipe ends to its standard streams before execv, while the parent keeps the input
 * write end and the output and error read ends. read_line, wait_for_line and read_all share
 * buffer_, which fill tops up in chunks; exchange takes whatever is left in buffer_ first, so it
 * can follow line reads. reap stores the end in end_ once, and wait_exit, wait and the destructor
 * all check it, so the child is waited for at most once.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace suite_test {
namespace {

// Setting -1 after closing makes a second call harmless and is what the other methods test to see
// a stream as closed.
void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Runs in the child: its standard streams, signals, directory and
// environment, then the program.
[[noreturn]] void start_program(const std::vector<std::string>& argv, const ChildOptions& options,
                                int in, int out, int err) {
  // The kernel sends SIGKILL to the child when its parent dies, so a crashed test leaves no
  // program running.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The pipe ends carry O_CLOEXEC, but dup2 clears it on the new descriptor, so 0, 1 and 2 survive
  // execv while the originals close.
  dup2(in, 0);
  dup2(out, 1);
  if (!options.error_file.empty()) {
    // A relative error_file name resolves against the test's directory, since chdir comes later;
    // it takes the place of any error pipe.
    err = open(options.error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // 127 is the same status as a failed execv below, so a test sees one status for any failure to
    // start.
    if (err < 0) _exit(127);
  }
  // err is -1 when there is neither an error file nor an error pipe, and standard error stays the
  // test's own.
  if (err >= 0) dup2(err, 2);
  // The test ignores SIGPIPE, a test started in the background ignores the
  // interrupts, and the programs keep an ignored interrupt ignored.
  for (int sig : {SIGINT, SIGQUIT, SIGPIPE}) signal(sig, SIG_DFL);
  if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) _exit(127);
  // The entries reach the program through the environment execv passes on.
  for (const std::string& entry : options.env) putenv(const_cast<char*>(entry.c_str()));
  // setup runs after the env entries, so it can override them.
  if (options.setup) options.setup();
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // No PATH search: argv[0] must be a path. execv returns only on failure.
  execv(args[0], args.data());
  _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const ChildOptions& options) {
  int to_child[2], from_child[2], errors[2] = {-1, -1};
  // On failure pid_ and the descriptors stay -1, so later calls do nothing and the destructor
  // waits for nothing.
  if (pipe2(to_child, O_CLOEXEC) != 0 || pipe2(from_child, O_CLOEXEC) != 0) return;
  if (options.error_pipe && pipe2(errors, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) start_program(argv, options, to_child[0], from_child[1], errors[1]);
  ::close(to_child[0]);
  ::close(from_child[1]);
  // The parent drops the ends the child uses; otherwise reads on out_ and err_ would never see
  // end-of-file, since a write end would stay open here.
  if (errors[1] >= 0) ::close(errors[1]);
  in_ = to_child[1];
  out_ = from_child[0];
  err_ = errors[0];
  // A write to in_ after the child has gone then fails with EPIPE instead of ending the test.
  signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
  close_input();
  close_fd(out_);
  close_fd(err_);
  // Closing input first lets a program that reads to end-of-file finish within the 2 s.
  if (pid_ > 0 && !end_ && !wait_exit(milliseconds(2000))) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void ChildProcess::send(const std::string& line) {
  const std::string data = line + "\n";
  // The result is discarded: a short or failed write is not retried.
  if (in_ >= 0) (void)!write(in_, data.data(), data.size());
}

void ChildProcess::close_input() {
  close_fd(in_);
}

bool ChildProcess::fill(milliseconds timeout) {
  pollfd p{out_, POLLIN, 0};
  // poll gives 0 on timeout and -1 on error; both return false with buffer_ unchanged.
  if (out_ < 0 || poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return false;
  char chunk[4096];
  const ssize_t n = read(out_, chunk, sizeof chunk);
  // A read of 0 is end-of-file; closing out_ stops read_all and every later fill.
  if (n <= 0) {
    close_fd(out_);
    return false;
  }
  buffer_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

std::optional<std::string> ChildProcess::read_line(milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // A last line without a newline is never returned here; it stays in buffer_ for read_all or
    // exchange.
    const auto newline = buffer_.find('\n');
    if (newline != std::string::npos) {
      std::string line = buffer_.substr(0, newline);
      buffer_.erase(0, newline + 1);
      return line;
    }
    const auto left =
        std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    // left is recomputed each pass: with 100 ms and 60 ms spent in the first fill, the next poll
    // waits 40 ms.
    if (left.count() <= 0 || !fill(left)) return std::nullopt;
  }
}

bool ChildProcess::wait_for_line(const std::string& line, milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    // Even when left is 0, read_line still returns a line already in buffer_ before it looks at
    // the clock.
    const auto next = read_line(left);
    if (!next) return false;
    if (*next == line) return true;
  }
}

std::string ChildProcess::read_all(milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (out_ >= 0) {
    const auto left =
        std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !fill(left)) break;
  }
  std::string all;
  // The swap leaves buffer_ empty.
  all.swap(buffer_);
  return all;
}

void ChildProcess::exchange(const std::string& input, std::string& out, std::string& err,
                            const SignalDue* due, int sig) {
  // Output the line readers left in buffer_ counts as output, and due sees it.
  out += buffer_;
  buffer_.clear();
  const auto latest = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::size_t sent = 0;
  // With nothing to send and no signal pending, input closes at once so the program sees
  // end-of-file.
  if (input.empty() && due == nullptr) close_input();
  char chunk[65536];
  while (out_ >= 0 || err_ >= 0) {
    // due is cleared after firing, so sig is sent once; closing input then lets the program see
    // end-of-file.
    if (due != nullptr && ((*due)(out) || std::chrono::steady_clock::now() > latest)) {
      kill(pid_, sig);
      due = nullptr;
      close_input();
    }
    pollfd fds[3] = {
        {out_, POLLIN, 0}, {err_, POLLIN, 0}, {sent < input.size() ? in_ : -1, POLLOUT, 0}};
    // 10 ms while due is pending, so it is asked again and the 30 s cap is kept; otherwise 60 s of
    // silence ends the loop.
    const int ready = poll(fds, 3, due != nullptr ? 10 : 60000);
    if (ready < 0 || (ready == 0 && due == nullptr)) break;
    if (fds[2].revents != 0) {
      const ssize_t n = write(in_, input.data() + sent, input.size() - sent);
      if (n > 0) sent += static_cast<std::size_t>(n);
      // With due pending, input stays open after everything is sent, until the signal.
      if (n <= 0 || (sent == input.size() && due == nullptr)) close_input();
    }
    for (int i = 0; i < 2; ++i) {
      // A hang-up without data makes read return 0, which closes that stream.
      if (fds[i].revents == 0) continue;
      const ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
      if (n <= 0) {
        close_fd(i == 0 ? out_ : err_);
      } else {
        (i == 0 ? out : err).append(chunk, static_cast<std::size_t>(n));
      }
    }
  }
  close_input();
}

bool ChildProcess::reap(int options) {
  if (end_) return true;
  int status = 0;
  rusage usage{};
  // With WNOHANG, wait4 returns 0 while the child runs.
  if (pid_ <= 0 || wait4(pid_, &status, options, &usage) != pid_) return false;
  ProgramEnd end;
  // On Linux ru_maxrss is in kilobytes.
  end.max_rss_kib = usage.ru_maxrss;
  // exit_status keeps -1 when a signal ended it.
  if (WIFEXITED(status)) end.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
  end_ = end;
  return true;
}

std::optional<int> ChildProcess::wait_exit(milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Polls every 5 ms until the deadline.
  while (!reap(WNOHANG)) {
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(milliseconds(5));
  }
  return end_->status();
}

ProgramEnd ChildProcess::wait() {
  reap(0);
  // With no child to wait for, the default ProgramEnd comes back, with exit_status -1.
  return end_.value_or(ProgramEnd{});
}

}  // namespace suite_test
