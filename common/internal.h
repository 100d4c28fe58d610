// Internals of the record library shared by its own files (not for callers).
#pragma once

#include <sys/types.h>

#include <array>
#include <csignal>
#include <memory>
#include <string>
#include <string_view>

#include "common/record.h"
#include "common/stream.h"

namespace rec::detail {

constexpr int kUnitCount = 100;

struct Unit {
  enum class Last { kNone, kReading, kWriting, kRewound };

  std::unique_ptr<Stream> stream;  // null: not connected
  std::string name;                // empty for the preconnected units
  dev_t device = 0;
  ino_t inode = 0;
  bool formatted = true;
  Last last = Last::kNone;
  bool eof = false;

  bool connected() const { return stream != nullptr; }
  bool preconnected() const { return name.empty(); }
};

// The unit table, units 0 to 99 (units.cpp).
extern std::array<Unit, kUnitCount> g_units;

// The unit, or null for a number outside 0..99.
inline Unit* unit_at(int number) {
  if (number < 0 || number >= kUnitCount) return nullptr;
  return &g_units[static_cast<std::size_t>(number)];
}

// Connects units 0, 5 and 6 to the standard streams.
void connect_standard_units();

// Connects the free unit `number` to the open descriptor `fd`, which it then
// owns, under the file name `name` (the descriptor closed on failure).
IoStatus attach(int number, int fd, std::string_view name, Form form);

// The unit ready for a transfer: connected (a unit never opened gets its
// default file name), with the form the transfer needs.
IoStatus connect_for_transfer(int number, Form form, Unit*& unit);

// The same, at once for a unit that is connected with that form.
inline IoStatus unit_for_transfer(int number, Form form, Unit*& unit) {
  unit = unit_at(number);
  const bool formatted = form == Form::kFormatted;
  if (unit != nullptr && unit->connected() && unit->formatted == formatted &&
      (formatted || unit->stream->seekable())) {
    return kOk;
  }
  return connect_for_transfer(number, form, unit);
}

// Switches the unit's direction at the current position.
IoStatus start_reading(Unit& unit);
void start_writing(Unit& unit);

// Holds back, while it lives, the asynchronous signals whose handlers end
// the program: output counted as gone must have gone (Stream), and a
// temporary file must be known to the handlers once it exists (rewrite_file).
class SignalsHeldBack {
 public:
  SignalsHeldBack();
  ~SignalsHeldBack();
  SignalsHeldBack(const SignalsHeldBack&) = delete;
  SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

 private:
  sigset_t old_;
};

// What the fatal report tells about the transfer in progress.
struct Transfer {
  int unit = -1;
  std::string_view layout;
  bool reading = false;
  bool formatted = true;
  std::string_view opening;  // the file name an open is connecting
  bool internal = false;     // an in-memory record
};

[[noreturn]] void fatal(IoStatus status, const char* place);

// The statement in progress (program.cpp), for the fatal report.
extern Transfer g_transfer;
extern bool g_in_statement;

// One statement runs at a time: a second one starting before the first ends
// is error 131.
inline void begin_statement(const Transfer& transfer) {
  const bool recursion = g_in_statement;
  g_transfer = transfer;
  g_in_statement = true;
  if (recursion) fatal(kErrRecursion, "I/O recursion");
}

inline void end_statement() {
  g_in_statement = false;
  g_transfer.layout = {};
  g_transfer.opening = {};
}

// A statement for the scope of a call.
class Statement {
 public:
  explicit Statement(const Transfer& transfer) { begin_statement(transfer); }
  ~Statement() { end_statement(); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
};

// True when the caller's alternatives cover this failure.
constexpr bool handled(Alt alt, IoStatus status) {
  return status.end_of_file() ? alt.end : status.error() && alt.err;
}

// Returns `status` when it is success or the caller handles it; otherwise
// writes the fatal report for `place` and aborts.
inline IoStatus check(IoStatus status, const char* place, Alt alt) {
  if (status.ok() || handled(alt, status)) return status;
  fatal(status, place);
}

// The same for a system error number of the stream (0: success).
inline IoStatus check(int error, const char* place, Alt alt) {
  return check(IoStatus(error), place, alt);
}

// The end for a layout over the compiled-size limit.
[[noreturn]] void layout_too_complicated(std::string_view layout);

// A rewrite ended before its file was in place (program end at any moment):
// the temporary file is removed and its unit released without being cut.
void abandon_rewrite();
// Only the removal, with plain system calls, for the signal handlers.
void abandon_rewrite_for_signal();

// Closes every unit with the cutting rule (program end).
void close_all();
// The same with plain system calls only, for the signal handlers.
void close_all_for_signal();

}  // namespace rec::detail
