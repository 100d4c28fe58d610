// The record library: what a program of the suite calls to read and write
// its files, talk on the terminal and end.
//
// A call without an alternative (Alt) succeeds or ends the program through
// the fatal report, and gives nothing back; the same call with an Alt gives
// the status of a failure it covers (IoStatus), which the caller must look at.
//
//   rec::open(15, "FOR015.DAT", rec::OpenStatus::kOld, rec::Form::kUnformatted);
//   rec::write_record(15, dim1, dim2, p, delp, indmax);
//   if (!rec::read_record(2, rec::kErrEndAlt, typ, lab, xda).ok()) ...
//   rec::write(6, "(1X,A10,A4,F8.3)", titel, label, z);
//   rec::read(5, "(A20)", answer);
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "common/formatted.h"
#include "common/framed.h"
#include "common/status.h"
#include "common/text.h"

namespace rec {

// Units 0 to 99.  Units 0 (standard error), 5 (standard input) and 6
// (standard output) are connected at start().  A file whose last operation
// was a write is cut at the current position when it is closed, rewound or
// the program ends, so a rewrite from the start leaves exactly the new content.
inline constexpr int kStdErrUnit = 0;
inline constexpr int kStdInUnit = 5;
inline constexpr int kStdOutUnit = 6;

enum class OpenStatus { kOld, kUnknown };
enum class Form { kFormatted, kUnformatted };
enum class Access { kSequential, kAppend };

// Connects `unit` to the file `name` (trailing blanks dropped).  "OLD"
// requires the file; "UNKNOWN" opens an existing file at its start without
// shortening it and creates a missing one; APPEND positions at the end.
void open(int unit, std::string_view name, OpenStatus status, Form form = Form::kFormatted,
          Access access = Access::kSequential);
[[nodiscard]] IoStatus open(int unit, std::string_view name, OpenStatus status, Form form,
                            Access access, Alt alt);
// Releases the unit (cutting the file after a write).  The file remains.
void close(int unit);
// Back to the start of the file (cutting it after a write).
void rewind(int unit);
[[nodiscard]] IoStatus rewind(int unit, Alt alt);
// Back to the start of the previous framed record.
void backspace(int unit);
// True when a file of that name (trailing blanks dropped) exists.
bool exists(std::string_view name);
bool is_connected(int unit);

// Framed records: one record of the items, or the items from the front of
// the next record (the rest of it skipped).  RecordWriter and RecordReader
// (common/framed.h) build and take records item by item.
template <class... Items>
void write_record(int unit, const Items&... items) {
  RecordWriter writer(unit);
  (writer.put(items), ...);
  writer.finish();
}
template <class... Items>
[[nodiscard]] IoStatus read_record(int unit, Alt alt, Items&&... items) {
  RecordReader reader(unit, alt);
  (reader.get(std::forward<Items>(items)), ...);
  return reader.finish();
}
template <class... Items>
void read_record(int unit, Items&&... items) {
  (void)read_record(unit, kNoAlt, std::forward<Items>(items)...);
}

// Text records by a layout, on a unit or in memory (a text variable: the
// output cut or blank-padded to its length, its text the only record to
// read).  FormattedWriter and FormattedReader (common/formatted.h) take
// their items one by one.
template <LayoutArgument L, class... Items>
void write(int unit, const L& layout, const Items&... items) {
  FormattedWriter writer(unit, layout);
  (writer.put(items), ...);
  writer.finish();
}
template <LayoutArgument L, class... Items>
void write(std::span<char> variable, const L& layout, const Items&... items) {
  FormattedWriter writer(variable, layout);
  (writer.put(items), ...);
  writer.finish();
}
template <std::size_t N, LayoutArgument L, class... Items>
void write(Text<N>& variable, const L& layout, const Items&... items) {
  write(variable.span(), layout, items...);
}
template <LayoutArgument L, class... Items>
[[nodiscard]] IoStatus read(int unit, const L& layout, Alt alt, Items&&... items) {
  FormattedReader reader(unit, layout, alt);
  (reader.get(std::forward<Items>(items)), ...);
  return reader.finish();
}
template <LayoutArgument L, class... Items>
void read(int unit, const L& layout, Items&&... items) {
  (void)read(unit, layout, kNoAlt, std::forward<Items>(items)...);
}
template <LayoutArgument L, class... Items>
[[nodiscard]] IoStatus read(std::string_view variable, const L& layout, Alt alt, Items&&... items) {
  FormattedReader reader(variable, layout, alt);
  (reader.get(std::forward<Items>(items)), ...);
  return reader.finish();
}
template <LayoutArgument L, class... Items>
void read(std::string_view variable, const L& layout, Items&&... items) {
  (void)read(variable, layout, kNoAlt, std::forward<Items>(items)...);
}

// Messages: text without a layout.  Each record begins with one blank; the
// items follow at their full length, and a new record begins before an item
// when the record holds one and would reach 80 characters with it.
void message_items(int unit, std::initializer_list<std::string_view> items);
template <class... Items>
void message(const Items&... items) {
  message_items(kStdOutUnit, {std::string_view(items)...});
}
template <class... Items>
void message_to(int unit, const Items&... items) {
  message_items(unit, {std::string_view(items)...});
}
// One message record (a blank, the text) on standard error itself, whatever
// unit 0 is connected to at the time: a warning that must not land in a file.
void warning(std::string_view text);

// The program: start() comes first in every main; it connects units 0, 5
// and 6, installs the signal handlers and arranges that all units are closed
// (and cut after a write) however the program ends.
void start(int argc, char** argv);
// Argument n (0: the program name) cut or blank-padded into target; all
// blanks when there is none.
void arg(int n, std::span<char> target);
template <std::size_t N>
void arg(int n, Text<N>& target) {
  arg(n, target.span());
}
// Hands the command text to the system shell unchanged, up to its length or
// a zero byte, and waits for it; its exit status.  Buffered output is not
// pushed out first.
int shell(std::string_view command);
// Ends without a word; status 0.
[[noreturn]] void stop();
// "STOP <text> statement executed" on standard error; status 0.
[[noreturn]] void stop(std::string_view text);
// Ends with the given status.
[[noreturn]] void exit_program(int status);

// The safe rewrite of a file that the user keeps (FOR001.DAT, FOR004.DAT):
// `write` writes the whole new content through the formatted `unit`, which
// is connected to a temporary file beside the file `name`; the temporary
// file is pushed to the disk and takes the old file's owner, permissions and
// then place in one rename (a symbolic link is followed and stays a link).
// A failed step, or any end of the program before the rename, leaves the old
// file and no temporary file; the IoStatus is then a system error number, and
// the fatal report without an alternative begins "rewrite: " and the reason.
void rewrite_file(std::string_view name, int unit, const std::function<void()>& write);
[[nodiscard]] IoStatus rewrite_file(std::string_view name, int unit,
                                    const std::function<void()>& write, Alt alt);

}  // namespace rec
