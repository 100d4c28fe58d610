// Outcomes of record operations.
//
// Every operation gives a status: 0 for success, -1 for end of file, and a
// positive number for an error (a system error number below 100, or one of
// the library's codes).  A caller that wants to handle a failure itself says
// so with an Alt; any failure without a matching alternative takes the fatal
// path (report on standard error, files closed and cut, abort).
#pragma once

#include <string>

namespace rec {

constexpr int kOk = 0;
constexpr int kEndOfFile = -1;

// The library's own error codes (the rest of the table only has texts).
constexpr int kErrFormat = 100;         // "error in format"
constexpr int kErrUnitNumber = 101;     // "illegal unit number"
constexpr int kErrFormattedIo = 102;    // "formatted io not allowed"
constexpr int kErrUnformattedIo = 103;  // "unformatted io not allowed"
constexpr int kErrBackspace = 106;      // "can't backspace file"
constexpr int kErrNullName = 107;       // "null file name"
constexpr int kErrStat = 108;           // "can't stat file"
constexpr int kErrNotConnected = 109;   // "unit not connected"
constexpr int kErrOffEnd = 110;         // "off end of record"
constexpr int kErrTruncate = 111;       // "truncation failed in endfile"
constexpr int kErrNoSpace = 113;        // "out of free space"
constexpr int kErrBadChar = 115;        // "read unexpected character"
constexpr int kErrBadType = 117;        // "bad variable type"
constexpr int kErrAppend = 129;         // "can't append to file"
constexpr int kErrRecursion = 131;      // "I/O started while already doing I/O"

// Which failures the caller handles itself: `err` for a positive status,
// `end` for end of file.  An end of file with only `err` given is fatal.
struct Alt {
  bool err = false;
  bool end = false;
};
inline constexpr Alt kNoAlt{false, false};
inline constexpr Alt kErrAlt{true, false};
inline constexpr Alt kEndAlt{false, true};
inline constexpr Alt kErrEndAlt{true, true};

// True when the caller's alternatives cover this nonzero status.
constexpr bool handled(Alt alt, int status) {
  return status < 0 ? alt.end : status > 0 && alt.err;
}

// The reason text of the fatal report for a status.
std::string status_text(int status);

}  // namespace rec
