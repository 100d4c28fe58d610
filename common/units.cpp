/*
 * Keeps the global table of units and moves each unit between connected and free. Files are opened
 * or created and wrapped in full-buffered owning Streams, while the standard units get non-owning
 * streams. A transfer first calls connect_for_transfer, which opens a default file on first use
 * and checks the form, then start_reading or start_writing. Their `last` mark decides whether
 * close, rewind, backspace and signal-time closing cut the file at the current position. Each
 * public statement builds a detail::Statement from a Transfer before acting, and its failures pass
 * through check with the caller's alternative.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "common/internal.h"
#include "common/record.h"

namespace rec {
namespace detail {

std::array<Unit, kUnitCount> g_units;

namespace {

// A unit used before any open gets a file in the working directory named
// after its number.
std::string default_name(int number) {
  // Unit 7, for instance, gets "fort.7".
  return "fort." + std::to_string(number);
}

// Cuts a named file whose last operation was a write.  A failure to push
// out pending output gives its own reason (a full disk, say), not that of
// the cut.
IoStatus cut_if_written(Unit& unit) {
  // Flushing before the cut makes the current position include every pending byte; preconnected
  // units are flushed but never cut.
  if (unit.last != Unit::Last::kWriting) return kOk;
  if (int error = unit.stream->flush()) return IoStatus(error);
  if (unit.preconnected()) return kOk;
  return unit.stream->cut() == 0 ? kOk : kErrTruncate;
}

void close_unit(Unit& unit) {
  if (!unit.connected()) return;
  // A failed cut is reported through check as an end-file error with no alternative, and the unit
  // is freed whatever the outcome.
  check(cut_if_written(unit), "endfile", kNoAlt);
  unit.stream.reset();
  unit.name.clear();
  unit.last = Unit::Last::kNone;
  unit.eof = false;
}

// Opens the file: read and write without shortening it; failing that, read
// only; failing that (it does not exist), created empty.  -1 with errno set
// when nothing works.
int open_file(const std::string& name) {
  int fd = ::open(name.c_str(), O_RDWR);
  // A failure other than a missing file, such as no write permission, retries read-only; a missing
  // file skips that try and is created by the next line.
  if (fd < 0 && errno != ENOENT) fd = ::open(name.c_str(), O_RDONLY);
  if (fd < 0 && errno == ENOENT) fd = ::open(name.c_str(), O_RDWR | O_CREAT, 0666);
  return fd;
}

IoStatus connect(int number, std::string_view name, OpenStatus status, Form form, Access access) {
  Unit& unit = g_units[static_cast<std::size_t>(number)];
  const std::string file(text_trimmed(name));
  if (file.empty()) return kErrNullName;
  struct stat info {};
  const bool found = ::stat(file.c_str(), &info) == 0;
  if (unit.connected()) {
    // Reopening the file already on this unit, matched by device and inode rather than by name,
    // keeps the stream and its position; any other file first closes the current one.
    if (found && !unit.preconnected() && info.st_dev == unit.device && info.st_ino == unit.inode) {
      return kOk;
    }
    close_unit(unit);
  }
  // An OLD open of a missing file fails with ENOENT only after the unit's previous file has been
  // closed.
  if (status == OpenStatus::kOld && !found) return IoStatus(ENOENT);
  const int fd = open_file(file);
  if (fd < 0) return IoStatus(errno);
  // APPEND moves the descriptor to the end before attach wraps it; a failed seek closes the
  // descriptor and gives kErrAppend.
  if (access == Access::kAppend && ::lseek(fd, 0, SEEK_END) < 0) {
    ::close(fd);
    return kErrAppend;
  }
  return attach(number, fd, file, form);
}

}  // namespace

IoStatus attach(int number, int fd, std::string_view name, Form form) {
  Unit& unit = g_units[static_cast<std::size_t>(number)];
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return kErrStat;
  }
  unit.stream = std::make_unique<Stream>(fd, true, Stream::Buffering::kFull);
  unit.name = name;
  unit.device = info.st_dev;
  unit.inode = info.st_ino;
  unit.formatted = form == Form::kFormatted;
  unit.last = Unit::Last::kNone;
  unit.eof = false;
  return kOk;
}

void connect_standard_units() {
  auto attach = [](int number, int fd, Stream::Buffering buffering) {
    Unit& unit = g_units[static_cast<std::size_t>(number)];
    unit.stream = std::make_unique<Stream>(fd, false, buffering);
    unit.formatted = true;
  };
  attach(kStdErrUnit, 2, Stream::Buffering::kNone);
  attach(kStdInUnit, 0, Stream::Buffering::kFull);
  // Standard output is line-buffered on a terminal and fully buffered otherwise; standard error is
  // unbuffered.
  attach(kStdOutUnit, 1, ::isatty(1) ? Stream::Buffering::kLine : Stream::Buffering::kFull);
}

IoStatus connect_for_transfer(int number, Form form, Unit*& unit) {
  unit = unit_at(number);
  if (unit == nullptr) return kErrUnitNumber;
  if (!unit->connected()) {
    const IoStatus status =
        connect(number, default_name(number), OpenStatus::kUnknown, form, Access::kSequential);
    if (!status.ok()) return status;
  }
  // A unit keeps the form it was opened with: a formatted transfer on an unformatted unit gives
  // kErrFormattedIo, and the reverse gives kErrUnformattedIo.
  if (unit->formatted != (form == Form::kFormatted)) {
    return form == Form::kFormatted ? kErrFormattedIo : kErrUnformattedIo;
  }
  // Unformatted transfers are refused on streams that cannot seek.
  if (form == Form::kUnformatted && !unit->stream->seekable()) return kErrUnformattedIo;
  return kOk;
}

IoStatus start_reading(Unit& unit) {
  if (unit.last == Unit::Last::kWriting) {
    // A flush failure is returned as the transfer's status, and the unit stays marked as writing.
    if (int error = unit.stream->flush()) return IoStatus(error);
  }
  unit.last = Unit::Last::kReading;
  return kOk;
}

void start_writing(Unit& unit) {
  unit.last = Unit::Last::kWriting;
}

void close_all() {
  for (Unit& unit : g_units) close_unit(unit);
}

void close_all_for_signal() {
  for (Unit& unit : g_units) {
    if (!unit.connected()) continue;
    unit.stream->flush_for_signal();
    if (unit.last == Unit::Last::kWriting && !unit.preconnected()) {
      // ftruncate is used instead of cut() to keep to plain system calls; a failure is passed over
      // so the remaining units still get flushed.
      if (::ftruncate(unit.stream->fd(), unit.stream->tell()) != 0) continue;
    }
  }
}

}  // namespace detail

using detail::check;
using detail::Transfer;
using detail::Unit;

IoStatus open(int unit, std::string_view name, OpenStatus status, Form form, Access access,
              Alt alt) {
  detail::Statement statement(Transfer{unit, {}, false, form == Form::kFormatted, name});
  // The number is checked here because connect indexes the table without checking it.
  if (detail::unit_at(unit) == nullptr) return check(kErrUnitNumber, "open", alt);
  return check(detail::connect(unit, name, status, form, access), "open", alt);
}

void open(int unit, std::string_view name, OpenStatus status, Form form, Access access) {
  (void)open(unit, name, status, form, access, kNoAlt);
}

void close(int unit) {
  Unit* u = detail::unit_at(unit);
  if (u == nullptr) return;
  detail::Statement statement(Transfer{unit, {}, false, u->formatted, {}});
  detail::close_unit(*u);
}

IoStatus rewind(int unit, Alt alt) {
  Unit* u = detail::unit_at(unit);
  if (u == nullptr) return check(kErrUnitNumber, "rewind", alt);
  if (!u->connected()) return kOk;
  detail::Statement statement(Transfer{unit, {}, false, u->formatted, {}});
  if (!u->stream->seekable()) return check(kErrBackspace, "rewind", alt);
  if (u->last == Unit::Last::kWriting) {
    // After the cut the mark becomes kRewound, so close or signal-time closing no longer cuts at
    // whatever position later reading reaches.
    if (const IoStatus status = detail::cut_if_written(*u); !status.ok()) {
      return check(status, "endfile", alt);
    }
    u->last = Unit::Last::kRewound;
  }
  if (int error = u->stream->seek(0)) return check(error, "rewind", alt);
  u->eof = false;
  return kOk;
}

void rewind(int unit) {
  (void)rewind(unit, kNoAlt);
}

// Each failure is fatal.
void backspace(int unit) {
  Unit* u = detail::unit_at(unit);
  if (u == nullptr) detail::fatal(kErrUnitNumber, "backspace");
  detail::Statement statement(Transfer{unit, {}, true, u->formatted, {}});
  if (!u->connected() || !u->stream->seekable()) detail::fatal(kErrBackspace, "backspace");
  // Right after an end of file, backspace only clears the flag and leaves the position where it
  // is.
  if (u->eof) {
    u->eof = false;
    return;
  }
  if (u->last == Unit::Last::kWriting) {
    check(detail::cut_if_written(*u), "endfile", kNoAlt);
    u->last = Unit::Last::kReading;
  }
  Stream& stream = *u->stream;
  const off_t here = stream.tell();
  if (here < 4) detail::fatal(kErrBackspace, "backspace");
  unsigned char length[4];
  std::size_t got = 0;
  check(stream.seek(here - 4), "backspace", kNoAlt);
  check(stream.read(reinterpret_cast<char*>(length), 4, got), "backspace", kNoAlt);
  // The four bytes before the position are the previous record's trailing length, big-endian. Each
  // record has a length word before and after its n bytes, so here = 100 and a length of 20 give a
  // start of 100 - 20 - 8 = 72.
  const off_t n = (off_t{length[0]} << 24) | (off_t{length[1]} << 16) | (off_t{length[2]} << 8) |
                  off_t{length[3]};
  const off_t start = here - n - 8;
  // A short read of the length, or a start before the beginning of the file, is fatal.
  if (got != 4 || start < 0) detail::fatal(kErrBackspace, "backspace");
  check(stream.seek(start), "backspace", kNoAlt);
}

bool exists(std::string_view name) {
  const std::string file(text_trimmed(name));
  struct stat info {};
  // An empty or all-blank name is reported as absent without calling stat.
  return !file.empty() && ::stat(file.c_str(), &info) == 0;
}

bool is_connected(int unit) {
  const Unit* u = detail::unit_at(unit);
  return u != nullptr && u->connected();
}

}  // namespace rec
