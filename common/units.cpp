#include "common/units.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "common/internal.h"
#include "common/text.h"

namespace rec {
namespace detail {

std::array<Unit, kUnitCount> g_units;

namespace {

// A unit used before any open gets a file in the working directory named
// after its number.
std::string default_name(int number) {
  return "fort." + std::to_string(number);
}

// Cuts a named file whose last operation was a write; 0 or a status.  A
// failure to push out pending output gives its own reason (a full disk, say),
// not that of the cut.
int cut_if_written(Unit& unit) {
  if (unit.last != Unit::Last::kWriting) return 0;
  if (int status = unit.stream->flush()) return status;
  if (unit.preconnected()) return 0;
  return unit.stream->cut() == 0 ? 0 : kErrTruncate;
}

void close_unit(Unit& unit) {
  if (!unit.connected()) return;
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
  if (fd < 0 && errno != ENOENT) fd = ::open(name.c_str(), O_RDONLY);
  if (fd < 0 && errno == ENOENT) fd = ::open(name.c_str(), O_RDWR | O_CREAT, 0666);
  return fd;
}

int connect(int number, std::string_view name, OpenStatus status, Form form, Access access) {
  Unit& unit = g_units[static_cast<std::size_t>(number)];
  const std::string file(text_trimmed(name));
  if (file.empty()) return kErrNullName;
  struct stat info {};
  const bool found = ::stat(file.c_str(), &info) == 0;
  if (unit.connected()) {
    if (found && !unit.preconnected() && info.st_dev == unit.device && info.st_ino == unit.inode) {
      return 0;
    }
    close_unit(unit);
  }
  if (status == OpenStatus::kOld && !found) return ENOENT;
  const int fd = open_file(file);
  if (fd < 0) return errno;
  if (access == Access::kAppend && ::lseek(fd, 0, SEEK_END) < 0) {
    ::close(fd);
    return kErrAppend;
  }
  return attach(number, fd, file, form);
}

}  // namespace

int attach(int number, int fd, std::string_view name, Form form) {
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
  return 0;
}

void connect_standard_units() {
  auto attach = [](int number, int fd, Stream::Buffering buffering) {
    Unit& unit = g_units[static_cast<std::size_t>(number)];
    unit.stream = std::make_unique<Stream>(fd, false, buffering);
    unit.formatted = true;
  };
  attach(kStdErrUnit, 2, Stream::Buffering::kNone);
  attach(kStdInUnit, 0, Stream::Buffering::kFull);
  attach(kStdOutUnit, 1, ::isatty(1) ? Stream::Buffering::kLine : Stream::Buffering::kFull);
}

int connect_for_transfer(int number, Form form, Unit*& unit) {
  unit = unit_at(number);
  if (unit == nullptr) return kErrUnitNumber;
  if (!unit->connected()) {
    if (int status = connect(number, default_name(number), OpenStatus::kUnknown, form,
                             Access::kSequential)) {
      return status;
    }
  }
  if (unit->formatted != (form == Form::kFormatted)) {
    return form == Form::kFormatted ? kErrFormattedIo : kErrUnformattedIo;
  }
  if (form == Form::kUnformatted && !unit->stream->seekable()) return kErrUnformattedIo;
  return 0;
}

int start_reading(Unit& unit) {
  if (unit.last == Unit::Last::kWriting) {
    if (int status = unit.stream->flush()) return status;
  }
  unit.last = Unit::Last::kReading;
  return 0;
}

int start_writing(Unit& unit) {
  unit.last = Unit::Last::kWriting;
  return 0;
}

void close_all() {
  for (Unit& unit : g_units) close_unit(unit);
}

void close_all_for_signal() {
  for (Unit& unit : g_units) {
    if (!unit.connected()) continue;
    unit.stream->flush_for_signal();
    if (unit.last == Unit::Last::kWriting && !unit.preconnected()) {
      if (::ftruncate(unit.stream->fd(), unit.stream->tell()) != 0) continue;
    }
  }
}

}  // namespace detail

using detail::check;
using detail::Transfer;
using detail::Unit;

int open(int unit, std::string_view name, OpenStatus status, Form form, Access access, Alt alt) {
  detail::Statement statement(Transfer{unit, {}, false, form == Form::kFormatted, name});
  if (detail::unit_at(unit) == nullptr) return check(kErrUnitNumber, "open", alt);
  return check(detail::connect(unit, name, status, form, access), "open", alt);
}

void close(int unit) {
  Unit* u = detail::unit_at(unit);
  if (u == nullptr) return;
  detail::Statement statement(Transfer{unit, {}, false, u->formatted, {}});
  detail::close_unit(*u);
}

int rewind(int unit, Alt alt) {
  Unit* u = detail::unit_at(unit);
  if (u == nullptr) return check(kErrUnitNumber, "rewind", alt);
  if (!u->connected()) return 0;
  detail::Statement statement(Transfer{unit, {}, false, u->formatted, {}});
  if (!u->stream->seekable()) return check(kErrBackspace, "rewind", alt);
  if (u->last == Unit::Last::kWriting) {
    if (int status = detail::cut_if_written(*u)) return check(status, "endfile", alt);
    u->last = Unit::Last::kRewound;
  }
  if (int status = u->stream->seek(0)) return check(status, "rewind", alt);
  u->eof = false;
  return 0;
}

int backspace(int unit) {
  Unit* u = detail::unit_at(unit);
  if (u == nullptr) return check(kErrUnitNumber, "backspace", kNoAlt);
  detail::Statement statement(Transfer{unit, {}, true, u->formatted, {}});
  if (!u->connected() || !u->stream->seekable()) return check(kErrBackspace, "backspace", kNoAlt);
  if (u->eof) {
    u->eof = false;
    return 0;
  }
  if (u->last == Unit::Last::kWriting) {
    check(detail::cut_if_written(*u), "endfile", kNoAlt);
    u->last = Unit::Last::kReading;
  }
  Stream& stream = *u->stream;
  const off_t here = stream.tell();
  if (here < 4) return check(kErrBackspace, "backspace", kNoAlt);
  unsigned char length[4];
  std::size_t got = 0;
  if (int status = stream.seek(here - 4)) return check(status, "backspace", kNoAlt);
  if (int status = stream.read(reinterpret_cast<char*>(length), 4, got)) {
    return check(status, "backspace", kNoAlt);
  }
  const off_t n = (off_t{length[0]} << 24) | (off_t{length[1]} << 16) | (off_t{length[2]} << 8) |
                  off_t{length[3]};
  const off_t start = here - n - 8;
  if (got != 4 || start < 0) return check(kErrBackspace, "backspace", kNoAlt);
  return check(stream.seek(start), "backspace", kNoAlt);
}

bool exists(std::string_view name) {
  const std::string file(text_trimmed(name));
  struct stat info {};
  return !file.empty() && ::stat(file.c_str(), &info) == 0;
}

bool is_connected(int unit) {
  const Unit* u = detail::unit_at(unit);
  return u != nullptr && u->connected();
}

}  // namespace rec
