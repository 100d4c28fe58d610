// Outcomes of record operations.
//
// An IoStatus is success, end of file, or an error: a system error number
// (below 100) or one of the library's codes (100 on).  A caller that handles
// a failure itself says so with an Alt and looks at the status it gets; any
// failure without a matching alternative takes the fatal path (report on
// standard error, files closed and cut, abort), so a call without an
// alternative gives nothing back.  (The X11 headers define Status as a
// macro, hence the longer name.)
#pragma once

#include <iosfwd>
#include <string>

namespace rec {

class IoStatus {
 public:
  constexpr IoStatus() = default;
  constexpr explicit IoStatus(int code) : code_(code) {}

  constexpr int code() const { return code_; }
  constexpr bool ok() const { return code_ == 0; }
  constexpr bool end_of_file() const { return code_ < 0; }
  constexpr bool error() const { return code_ > 0; }
  friend constexpr bool operator==(IoStatus, IoStatus) = default;

 private:
  int code_ = 0;
};

inline constexpr IoStatus kOk{0};
inline constexpr IoStatus kEndOfFile{-1};

// The library's own error codes (the rest of the table only has texts).
inline constexpr IoStatus kErrFormat{100};         // "error in format"
inline constexpr IoStatus kErrUnitNumber{101};     // "illegal unit number"
inline constexpr IoStatus kErrFormattedIo{102};    // "formatted io not allowed"
inline constexpr IoStatus kErrUnformattedIo{103};  // "unformatted io not allowed"
inline constexpr IoStatus kErrBackspace{106};      // "can't backspace file"
inline constexpr IoStatus kErrNullName{107};       // "null file name"
inline constexpr IoStatus kErrStat{108};           // "can't stat file"
inline constexpr IoStatus kErrNotConnected{109};   // "unit not connected"
inline constexpr IoStatus kErrOffEnd{110};         // "off end of record"
inline constexpr IoStatus kErrTruncate{111};       // "truncation failed in endfile"
inline constexpr IoStatus kErrBadChar{115};        // "read unexpected character"
inline constexpr IoStatus kErrBadType{117};        // "bad variable type"
inline constexpr IoStatus kErrAppend{129};         // "can't append to file"
inline constexpr IoStatus kErrRecursion{131};      // "I/O started while already doing I/O"

// Which failures the caller handles itself: `err` for an error, `end` for
// end of file.  An end of file with only `err` given is fatal.
struct Alt {
  bool err = false;
  bool end = false;
};
inline constexpr Alt kNoAlt{false, false};
inline constexpr Alt kErrAlt{true, false};
inline constexpr Alt kEndAlt{false, true};
inline constexpr Alt kErrEndAlt{true, true};

// The reason text of the fatal report for a status.
std::string status_text(IoStatus status);

// How GoogleTest shows a status that a comparison found wrong: its code and,
// for a failure, its reason text.
void PrintTo(IoStatus status, std::ostream* out);

}  // namespace rec
