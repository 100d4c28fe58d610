#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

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
            const std::string& directory, Pipe& in, Pipe& out, Pipe& err) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  dup2(in.read_end, 0);
  dup2(out.write_end, 1);
  dup2(err.write_end, 2);
  for (int fd : {in.read_end, in.write_end, out.read_end, out.write_end, err.read_end,
                 err.write_end}) {
    close(fd);
  }
  if (chdir(directory.c_str()) != 0) _exit(127);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(127);
}

// Feeds the input and collects both outputs until the program closes them.
void exchange(Pipe& in, Pipe& out, Pipe& err, const std::string& input, ProgramRun& run) {
  close(in.read_end);
  close(out.write_end);
  close(err.write_end);
  signal(SIGPIPE, SIG_IGN);
  std::size_t sent = 0;
  int in_fd = in.write_end;
  if (input.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  bool out_open = true;
  bool err_open = true;
  char buffer[65536];
  while (out_open || err_open) {
    pollfd fds[3] = {{out.read_end, POLLIN, 0}, {err.read_end, POLLIN, 0}, {in_fd, POLLOUT, 0}};
    if (!out_open) fds[0].fd = -1;
    if (!err_open) fds[1].fd = -1;
    if (poll(fds, 3, 60000) <= 0) break;
    if (fds[2].revents != 0) {
      const ssize_t n = write(in_fd, input.data() + sent, input.size() - sent);
      if (n > 0) sent += static_cast<std::size_t>(n);
      if (n <= 0 || sent == input.size()) {
        close(in_fd);
        in_fd = -1;
      }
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
  if (in_fd >= 0) close(in_fd);
  close(out.read_end);
  close(err.read_end);
}

void wait_for(pid_t pid, ProgramRun& run) {
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
}

}  // namespace

ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::string& directory, const std::string& input) {
  Pipe in, out, err;
  ProgramRun run;
  const pid_t pid = spawn(program, args, directory, in, out, err);
  exchange(in, out, err, input, run);
  wait_for(pid, run);
  return run;
}

ProgramRun run_program_and_signal(const std::string& program,
                                  const std::vector<std::string>& args,
                                  const std::string& directory, const std::string& ready_file,
                                  int sig) {
  Pipe in, out, err;
  ProgramRun run;
  const pid_t pid = spawn(program, args, directory, in, out, err);
  const auto ready = std::filesystem::path(directory) / ready_file;
  for (int i = 0; i < 3000 && !std::filesystem::exists(ready); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, sig);
  exchange(in, out, err, "", run);
  wait_for(pid, run);
  return run;
}

}  // namespace suite_test
