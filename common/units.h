// The unit table: units 0 to 99, each connected to a file or not.
//
// Units 0 (standard error), 5 (standard input) and 6 (standard output) are
// connected before the program's own code runs.  A file whose last operation
// was a write is cut at the current position when it is closed, rewound or
// the program ends, so a rewrite from the start leaves exactly the new content.
#pragma once

#include <string_view>

#include "common/status.h"

namespace rec {

constexpr int kStdErrUnit = 0;
constexpr int kStdInUnit = 5;
constexpr int kStdOutUnit = 6;

enum class OpenStatus { kOld, kUnknown };
enum class Form { kFormatted, kUnformatted };
enum class Access { kSequential, kAppend };

// Connects `unit` to the file `name` (trailing blanks dropped).
// "OLD" requires the file; "UNKNOWN" opens an existing file at its start
// without shortening it and creates a missing one; APPEND positions at the end.
int open(int unit, std::string_view name, OpenStatus status, Form form = Form::kFormatted,
         Access access = Access::kSequential, Alt alt = kNoAlt);

// Releases the unit (cutting the file after a write).  The file remains.
void close(int unit);

// Back to the start of the file (cutting it after a write).
int rewind(int unit, Alt alt = kNoAlt);

// Back to the start of the previous framed record.
int backspace(int unit);

// True when a file of that name (trailing blanks dropped) exists.
bool exists(std::string_view name);

// True when the unit is connected.
bool is_connected(int unit);

}  // namespace rec
