#include "run_program.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace suite_test {
namespace {

struct Pipe {
  int read_end = -1;
  int write_end = -1;
  Pipe() {
    int fds[2];
    if (pipe(fds) == 0) {
      read_end = fds[0];
      write_end = fds[1];
    }
  }
};

pid_t spawn(const std::string& program, const std::vector<std::string>& args,
            const std::string& directory, const ChildSetup& setup, Pipe& in, Pipe& out, Pipe& err) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  dup2(in.read_end, 0);
  dup2(out.write_end, 1);
  dup2(err.write_end, 2);
  for (int fd :
       {in.read_end, in.write_end, out.read_end, out.write_end, err.read_end, err.write_end}) {
    close(fd);
  }
  // The program starts with the default handling a terminal gives it: the
  // test ignores SIGPIPE, a test started in the background ignores the
  // interrupts, and the programs keep an ignored interrupt ignored.
  for (int sig : {SIGINT, SIGQUIT, SIGPIPE}) signal(sig, SIG_DFL);
  if (chdir(directory.c_str()) != 0) _exit(127);
  if (setup) setup();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(127);
}

// A signal still to be sent to the running program.
struct PendingSignal {
  pid_t pid;
  int sig;
  const SignalDue& due;
  std::chrono::steady_clock::time_point latest;
};

void close_fd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Feeds the input and collects both outputs until the program closes them;
// with a pending signal, standard input stays open until it is sent.
void exchange(Pipe& in, Pipe& out, Pipe& err, const std::string& input, ProgramRun& run,
              PendingSignal* pending) {
  close(in.read_end);
  close(out.write_end);
  close(err.write_end);
  signal(SIGPIPE, SIG_IGN);
  std::size_t sent = 0;
  int in_fd = in.write_end;
  if (input.empty() && pending == nullptr) close_fd(in_fd);
  bool out_open = true;
  bool err_open = true;
  char buffer[65536];
  while (out_open || err_open) {
    if (pending != nullptr &&
        (pending->due(run.out) || std::chrono::steady_clock::now() > pending->latest)) {
      kill(pending->pid, pending->sig);
      pending = nullptr;
      close_fd(in_fd);
    }
    pollfd fds[3] = {{out_open ? out.read_end : -1, POLLIN, 0},
                     {err_open ? err.read_end : -1, POLLIN, 0},
                     {sent < input.size() ? in_fd : -1, POLLOUT, 0}};
    const int ready = poll(fds, 3, pending != nullptr ? 10 : 60000);
    if (ready < 0 || (ready == 0 && pending == nullptr)) break;
    if (fds[2].revents != 0) {
      const ssize_t n = write(in_fd, input.data() + sent, input.size() - sent);
      if (n > 0) sent += static_cast<std::size_t>(n);
      if (n <= 0 || (sent == input.size() && pending == nullptr)) close_fd(in_fd);
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].revents == 0) continue;
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        (i == 0 ? out_open : err_open) = false;
      } else {
        (i == 0 ? run.out : run.err).append(buffer, static_cast<std::size_t>(n));
      }
    }
  }
  close_fd(in_fd);
  close(out.read_end);
  close(err.read_end);
}

ProgramRun run_with(const std::string& program, const std::vector<std::string>& args,
                    const std::string& directory, const std::string& input, const ChildSetup& setup,
                    const SignalDue* due, int sig) {
  Pipe in, out, err;
  ProgramRun run;
  const pid_t pid = spawn(program, args, directory, setup, in, out, err);
  if (due == nullptr) {
    exchange(in, out, err, input, run, nullptr);
  } else {
    PendingSignal pending{pid, sig, *due,
                          std::chrono::steady_clock::now() + std::chrono::seconds(30)};
    exchange(in, out, err, input, run, &pending);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.max_rss_kib = usage.ru_maxrss;
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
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
