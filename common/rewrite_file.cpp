#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/internal.h"
#include "common/record.h"

namespace rec {
namespace detail {
namespace {

// The temporary file of the rewrite in progress, for the program-end paths
// and the signal handlers; the name is complete before `g_pending` is set.
char g_temporary[PATH_MAX];
volatile std::sig_atomic_t g_pending = 0;
int g_unit = -1;

// The file that a rewrite of `name` replaces: the end of its chain of
// symbolic links, or the name itself when nothing of that name exists.
IoStatus resolve(std::string_view name, std::string& target) {
  const std::string file(text_trimmed(name));
  if (file.empty()) return kErrNullName;
  if (char* real = ::realpath(file.c_str(), nullptr)) {
    target = real;
    std::free(real);
    return kOk;
  }
  if (errno != ENOENT) return IoStatus(errno);
  struct stat info {};
  if (::lstat(file.c_str(), &info) == 0) return IoStatus(ENOENT);  // a link to nothing
  target = file;
  return kOk;
}

// Creates the temporary file beside `target` and connects the unit to it.
IoStatus create_temporary(const std::string& target, int unit) {
  const std::string pattern = target + ".XXXXXX";
  if (pattern.size() >= sizeof g_temporary) return IoStatus(ENAMETOOLONG);
  rec::close(unit);
  int fd = -1;
  {
    const SignalsHeldBack held_back;
    std::memcpy(g_temporary, pattern.c_str(), pattern.size() + 1);
    fd = ::mkstemp(g_temporary);
    if (fd < 0) return IoStatus(errno);
    g_unit = unit;
    g_pending = 1;
  }
  return attach(unit, fd, g_temporary, Form::kFormatted);
}

// The owner (where the user may give it) and the permissions of the file it
// replaces; those of a file created here when there is none.
int take_attributes(int fd, const std::string& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0) {
    if (errno != ENOENT) return errno;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
  }
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) return errno;
  return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// Pushes the rename to the disk; the new file is in place either way.
void sync_directory(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::string directory = slash == std::string::npos ? "."
                                : slash == 0               ? "/"
                                                           : target.substr(0, slash);
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The unit connected to the temporary file, or null.
Unit* temporary_unit() {
  Unit* unit = unit_at(g_unit);
  if (unit == nullptr || !unit->connected() || unit->name != g_temporary) return nullptr;
  return unit;
}

// Everything written on disk, the unit released, the file in the target's place.
IoStatus put_in_place(const std::string& target) {
  Unit* unit = temporary_unit();
  if (unit == nullptr) return kErrNotConnected;
  if (int error = unit->stream->flush()) return IoStatus(error);
  if (int error = take_attributes(unit->stream->fd(), target)) return IoStatus(error);
  if (::fsync(unit->stream->fd()) != 0) return IoStatus(errno);
  rec::close(g_unit);
  if (::rename(g_temporary, target.c_str()) != 0) return IoStatus(errno);
  g_pending = 0;
  sync_directory(target);
  return kOk;
}

}  // namespace

void abandon_rewrite() {
  if (g_pending == 0) return;
  ::unlink(g_temporary);
  g_pending = 0;
  if (Unit* unit = temporary_unit()) {
    // Released without the cutting rule: the file is gone.
    unit->last = Unit::Last::kNone;
    unit->stream.reset();
    unit->name.clear();
    unit->eof = false;
  }
}

void abandon_rewrite_for_signal() {
  if (g_pending != 0) ::unlink(g_temporary);
}

}  // namespace detail

IoStatus rewrite_file(std::string_view name, int unit, const std::function<void()>& write,
                      Alt alt) {
  std::string target;
  IoStatus status =
      detail::unit_at(unit) == nullptr ? kErrUnitNumber : detail::resolve(name, target);
  if (status.ok()) status = detail::create_temporary(target, unit);
  if (status.ok()) {
    write();
    status = detail::put_in_place(target);
  }
  if (status.ok()) return kOk;
  detail::abandon_rewrite();
  detail::Statement statement(detail::Transfer{unit, {}, false, true, name});
  return detail::check(status, "rewrite", alt);
}

void rewrite_file(std::string_view name, int unit, const std::function<void()>& write) {
  (void)rewrite_file(name, unit, write, kNoAlt);
}

}  // namespace rec
