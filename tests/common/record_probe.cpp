// A small program that ends in each of the ways the record library offers,
// for the process-level tests.
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <string>

#include "common/record.h"

namespace {

// Creates an empty file named ready in the working directory. The signal test waits for it before
// it sends a signal, so the signal comes after the rewrite.
void ready() {
  std::ofstream("ready");
}

// Writes one four-character unformatted record over data.dat. The test fills that file with more
// bytes first, so whether it gets cut can be seen.
void rewrite_shorter() {
  rec::open(20, "data.dat", rec::OpenStatus::kUnknown, rec::Form::kUnformatted);
  rec::write_record(20, rec::Text<4>("ABCD"));
}

}  // namespace

// argv[1] picks the way the probe ends. A name that matches no mode falls through to return 0.
int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "start-ignoring") {
    // Starts the probe again with interrupt and quit ignored from the outset.
    std::signal(SIGINT, SIG_IGN);
    // Ignored dispositions survive execv, so the new image starts with both signals ignored.
    std::signal(SIGQUIT, SIG_IGN);
    char again[] = "ignored-signals";
    char* args[] = {argv[0], again, nullptr};
    ::execv("/proc/self/exe", args);
    // Reached only if execv fails.
    return 99;
  }
  // Must come before any other rec call in the modes below. The ignored-signals mode depends on it
  // leaving signals that were ignored at start-up ignored.
  rec::start(argc, argv);
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "stop") rec::stop();
  if (what == "stop-text") rec::stop("To many Fit Constraints");
  if (what == "exit") rec::exit_program(3);
  if (what == "messages") {
    rec::message(rec::Text<4>("AB"), "CD");
    rec::message(std::string(50, 'a'), std::string(40, 'b'));
    rec::message(std::string(79, 'c'));
    rec::message(std::string(39, 'd'), std::string(40, 'e'));
    rec::Text<6> first;
    // arg(2) reads argv[2], which is "abc" in the test. The missing argv[3] leaves second blank.
    rec::arg(2, first);
    rec::Text<6> second;
    rec::arg(3, second);
    rec::message("[", first, "][", second, "]");
    rec::stop();
  }
  if (what == "shell") {
    rec::message("before");
    // The explicit length of 24 keeps the zero byte and the text after it in the command.
    rec::shell(std::string("echo from-shell\0ignored", 24));
    rec::stop();
  }
  if (what == "fatal-empty") {
    rec::open(2, "empty.dat", rec::OpenStatus::kUnknown, rec::Form::kUnformatted);
    std::int32_t word = 0;
    (void)rec::read_record(2, rec::kErrAlt, word);  // the end of the file is fatal all the same
  }
  if (what == "fatal-open") rec::open(2, "missing.dat", rec::OpenStatus::kOld);
  if (what == "fatal-watched") {
    // A handler installed after start-up, as a debugger or a fuzzer does.
    std::signal(SIGABRT, [](int) {
      // The handler uses only write and _exit, and 7 is the status the test checks.
      [[maybe_unused]] const ssize_t n = ::write(2, "abort seen\n", 11);
      ::_exit(7);
    });
    rec::open(2, "missing.dat", rec::OpenStatus::kOld);
  }
  if (what == "fatal-off-end") {
    rec::open(3, "eight.dat", rec::OpenStatus::kUnknown, rec::Form::kUnformatted);
    // Writes one record of 8 words. Reading it back into 12 words runs off the end of the record.
    rec::write_record(3, std::array<std::int32_t, 8>{});
    rec::rewind(3);
    std::int32_t words[12];
    rec::read_record(3, words);
  }
  if (what == "fatal-format") {
    std::int32_t value = 0;
    (void)rec::read(5, "(I6)", rec::kEndAlt, value);  // a bad number is fatal all the same
  }
  // Unit 100 is rejected as an illegal unit number.
  if (what == "fatal-unit") rec::write(100, "(I2)", 1);
  if (what == "fatal-write") {
    rec::open(2, "big.dat", rec::OpenStatus::kUnknown);
    // The 27-character line is more than the 8-byte limit the test sets. The failure is expected
    // when close writes the line out.
    rec::write(2, "(A)", "more than the file may hold");
    rec::close(2);
  }
  // The second item reverts to 30(' '), a group with no field, which gives the format error.
  if (what == "fatal-reversion") rec::write(6, "(' ',A1,'[2;25H',30(' '))", "a", "b");
  if (what == "fatal-internal") {
    rec::Text<8> text;
    rec::write(text, "(I4,F8.Q)", 1);
  }
  // argv[2] is used as the whole layout, with no items.
  if (what == "layout") rec::write(6, argv[2]);
  if (what == "ignored-signals") {
    std::raise(SIGINT);
    std::raise(SIGQUIT);
    rec::message("still running");
    rec::stop();
  }
  if (what == "cut-at-exit") {
    rewrite_shorter();
    rec::stop();
  }
  if (what == "signal") {
    rewrite_shorter();
    ready();
    // Waits for the test's signal, and never ends on its own.
    for (;;) pause();
  }
  if (what == "raise") {
    rewrite_shorter();
    // The signal number comes from argv[2].
    std::raise(std::stoi(argv[2]));
  }
  return 0;
}
