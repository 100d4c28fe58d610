#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "common/internal.h"
#include "common/record.h"

namespace rec {
namespace detail {

Transfer g_transfer;
bool g_in_statement = false;

namespace {

bool g_started = false;
volatile std::sig_atomic_t g_fatal_depth = 0;
int g_argc = 0;
char** g_argv = nullptr;

void write_stderr(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(2, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

void on_signal(int number);

// Aborts.  Our own abort handler is removed first so that it does not catch
// this abort again; a handler someone else installed (a debugger's, a
// fuzzer's) stays and sees the abort.
[[noreturn]] void abort_now() {
  struct sigaction current {};
  sigaction(SIGABRT, nullptr, &current);
  if (current.sa_handler == on_signal) std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

// Closes every unit and aborts; a failure while closing aborts at once.
[[noreturn]] void close_and_abort() {
  abandon_rewrite();
  close_all();
  abort_now();
}

struct HandledSignal {
  int number;
  const char* message;
  bool exits;  // exit status 1; otherwise abort
};

constexpr HandledSignal kSignals[] = {
    {SIGINT, "Interrupt", true},     {SIGTERM, "Killed", true},
    {SIGQUIT, "Quit signal", false}, {SIGTRAP, "Trace trap", false},
    {SIGABRT, "IOT Trap", false},    {SIGFPE, "Floating Exception", false},
};

// Writes the message, removes the temporary file of a rewrite in progress,
// pushes out and cuts every unit with plain system calls (no buffered output
// of the C library is touched), then exits or aborts.
// Output being appended at the moment of the signal is written up to the last
// whole chunk stored.
void on_signal(int number) {
  for (const HandledSignal& s : kSignals) {
    if (s.number != number) continue;
    write_stderr(s.message);
    write_stderr("\n");
    abandon_rewrite_for_signal();
    close_all_for_signal();
    if (s.exits) ::_exit(1);
    abort_now();
  }
}

// Each handler runs with all the handled signals held back, so a second
// signal cannot push out the same pending bytes again while the first ends
// the program.
void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  for (const HandledSignal& s : kSignals) sigaddset(&action.sa_mask, s.number);
  for (const HandledSignal& s : kSignals) {
    struct sigaction previous {};
    sigaction(s.number, nullptr, &previous);
    const bool keeps_ignored = s.number == SIGINT || s.number == SIGQUIT;
    if (keeps_ignored && previous.sa_handler == SIG_IGN) continue;
    sigaction(s.number, &action, nullptr);
  }
}

}  // namespace

void fatal(IoStatus status, const char* place) {
  g_fatal_depth = g_fatal_depth + 1;
  if (g_fatal_depth > 1) {
    write_stderr("a second I/O failure occurred while the files were closed\n");
    abort_now();
  }
  std::string report = std::string(place) + ": " + status_text(status) + "\n";
  if (g_started) {
    if (g_transfer.internal) {
      report += "apparent state: internal I/O\n";
    } else {
      // A number outside 0..99 has no unit and so no file.
      const Unit* unit = unit_at(g_transfer.unit);
      report += "apparent state: unit " + std::to_string(g_transfer.unit) + " ";
      const std::string_view opening = text_trimmed(g_transfer.opening);
      if (unit != nullptr && unit->connected() && !unit->preconnected()) {
        report += "named " + unit->name;
      } else if (!opening.empty()) {
        report += "named " + std::string(opening);
      } else {
        report += "(unnamed)";
      }
      report += "\n";
    }
    if (!g_transfer.layout.empty()) {
      report += "last format: " + std::string(g_transfer.layout) + "\n";
    }
    report += std::string("lately ") + (g_transfer.reading ? "reading" : "writing") +
              " sequential " + (g_transfer.formatted ? "formatted" : "unformatted") + " " +
              (g_transfer.internal ? "internal" : "external") + " IO\n";
  }
  write_stderr(report);
  close_and_abort();
}

void layout_too_complicated(std::string_view layout) {
  write_stderr("format too complicated:\n" + std::string(layout) + "\n");
  close_and_abort();
}

}  // namespace detail

void start(int argc, char** argv) {
  detail::g_argc = argc;
  detail::g_argv = argv;
  detail::connect_standard_units();
  detail::install_signal_handlers();
  std::atexit(detail::close_all);
  detail::g_started = true;
}

void arg(int n, std::span<char> target) {
  const bool present = n >= 0 && n < detail::g_argc;
  text_assign(target, present ? std::string_view(detail::g_argv[n]) : std::string_view());
}

int shell(std::string_view command) {
  const std::string text(command.substr(0, command.find('\0')));
  return std::system(text.c_str());
}

void warning(std::string_view text) {
  detail::write_stderr(" " + std::string(text) + "\n");
}

void stop() {
  exit_program(0);
}

void stop(std::string_view text) {
  detail::write_stderr("STOP " + std::string(text) + " statement executed\n");
  exit_program(0);
}

void exit_program(int status) {
  detail::abandon_rewrite();
  detail::close_all();
  std::exit(status);
}

}  // namespace rec
