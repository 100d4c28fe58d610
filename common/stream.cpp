/*
 * Buffers a file descriptor through one 64 KiB buffer that serves either reading or writing, as
 * mode_ says. base_ is the file offset of the buffer's first byte, so the logical position is
 * base_ plus len_ when writing and base_ plus next_ when reading. Before a write, unread input is
 * dropped and the descriptor sought back; before a read or a seek, pending output is pushed out.
 * Flushes hold back SIGINT, SIGTERM and SIGQUIT.
 */
#include "common/stream.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "common/internal.h"

namespace rec {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// Writes all n bytes with plain system calls; 0 or errno.
int write_all(int fd, const char* bytes, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, bytes, n);
    if (w < 0) {
      // An interrupted call is retried and a short write goes on with the rest, so 0 means every
      // byte went out.
      if (errno == EINTR) continue;
      return errno;
    }
    bytes += w;
    n -= static_cast<std::size_t>(w);
  }
  return 0;
}

}  // namespace

namespace detail {

SignalsHeldBack::SignalsHeldBack() {
  sigset_t set;
  sigemptyset(&set);
  for (int number : {SIGINT, SIGTERM, SIGQUIT}) sigaddset(&set, number);
  pthread_sigmask(SIG_BLOCK, &set, &old_);
}

SignalsHeldBack::~SignalsHeldBack() {
  pthread_sigmask(SIG_SETMASK, &old_, nullptr);
}

}  // namespace detail

Stream::Stream(int fd, bool owns_fd, Buffering buffering)
    : fd_(fd),
      owns_fd_(owns_fd),
      seekable_(::lseek(fd, 0, SEEK_CUR) >= 0),
      buffering_(buffering),
      buffer_(new char[kBufferSize]) {
  if (seekable_) base_ = ::lseek(fd, 0, SEEK_CUR);
}

Stream::~Stream() {
  flush();
  if (owns_fd_) ::close(fd_);
}

off_t Stream::tell() const {
  switch (mode_) {
    case Mode::kWriting:
      return base_ + static_cast<off_t>(len_);
    case Mode::kReading:
      return base_ + static_cast<off_t>(next_);
    case Mode::kIdle:
      break;
  }
  return base_;
}

// The descriptor's offset sits at the end of the chunk read, not at the reader's place. With base_
// 0, len_ 4096 and next_ 100, it seeks back to 100 so that a following write lands there.
int Stream::drop_read_buffer() {
  if (mode_ != Mode::kReading) return 0;
  const off_t position = tell();
  if (seekable_ && ::lseek(fd_, position, SEEK_SET) < 0) return errno;
  base_ = position;
  len_ = 0;
  next_ = 0;
  mode_ = Mode::kIdle;
  return 0;
}

int Stream::flush() {
  if (mode_ != Mode::kWriting) return 0;
  const detail::SignalsHeldBack held_back;
  const int status = write_all(fd_, buffer_.get(), len_);
  base_ += static_cast<off_t>(len_);
  len_ = 0;
  mode_ = Mode::kIdle;
  return status;
}

void Stream::flush_for_signal() {
  if (mode_ == Mode::kWriting && len_ > 0) {
    write_all(fd_, buffer_.get(), len_);
    base_ += static_cast<off_t>(len_);
    len_ = 0;
  }
}

int Stream::write(const char* bytes, std::size_t n) {
  if (int status = drop_read_buffer()) return status;
  mode_ = Mode::kWriting;
  // Checked before the bytes are copied. Under line buffering, a newline anywhere in them flushes
  // the whole buffer once all the bytes are stored.
  const bool has_newline = buffering_ == Buffering::kLine && std::memchr(bytes, '\n', n) != nullptr;
  while (n > 0) {
    if (len_ == kBufferSize) {
      if (int status = flush()) return status;
      mode_ = Mode::kWriting;
    }
    const std::size_t chunk = std::min(n, kBufferSize - len_);
    std::memcpy(buffer_.get() + len_, bytes, chunk);
    len_ = len_ + chunk;  // counted only once stored
    bytes += chunk;
    n -= chunk;
  }
  if (buffering_ == Buffering::kNone || has_newline) {
    return flush();
  }
  return 0;
}

void Stream::end_of_record_written() {
  // Line-buffered and unbuffered streams push out each finished record; fully buffered ones wait
  // until the buffer fills or an explicit flush.
  if (buffering_ != Buffering::kFull) flush();
}

int Stream::fill() {
  if (mode_ == Mode::kWriting) {
    if (int status = flush()) return status;
  }
  // The previous chunk counts as consumed whole, so base_ moves past all of it.
  if (mode_ == Mode::kReading) base_ += static_cast<off_t>(len_);
  len_ = 0;
  next_ = 0;
  mode_ = Mode::kReading;
  for (;;) {
    const ssize_t r = ::read(fd_, buffer_.get(), kBufferSize);
    if (r >= 0) {
      len_ = static_cast<std::size_t>(r);
      return 0;
    }
    if (errno != EINTR) return errno;
  }
}

int Stream::read(char* bytes, std::size_t n, std::size_t& got) {
  got = 0;
  while (got < n) {
    if (mode_ != Mode::kReading || next_ == len_) {
      if (int status = fill()) return status;
      // A read of zero bytes is end of file. The call still returns 0, and got below n tells the
      // caller.
      if (len_ == 0) return 0;
    }
    const std::size_t chunk = std::min(n - got, len_ - next_);
    std::memcpy(bytes + got, buffer_.get() + next_, chunk);
    next_ += chunk;
    got += chunk;
  }
  return 0;
}

int Stream::read_line(std::string& line, bool& complete) {
  line.clear();
  complete = false;
  for (;;) {
    if (mode_ != Mode::kReading || next_ == len_) {
      if (int status = fill()) return status;
      // At end of file, the text of a last line without a newline comes back with complete false.
      if (len_ == 0) return 0;
    }
    const char* start = buffer_.get() + next_;
    const std::size_t avail = len_ - next_;
    const auto* nl = static_cast<const char*>(std::memchr(start, '\n', avail));
    const std::size_t n = nl != nullptr ? static_cast<std::size_t>(nl - start) : avail;
    // Characters beyond kLongestLineKept are consumed but dropped, so an overlong line comes back
    // cut.
    line.append(start, std::min(n, kLongestLineKept - line.size()));
    next_ += n;
    if (nl != nullptr) {
      ++next_;
      complete = true;
      return 0;
    }
  }
}

int Stream::seek(off_t position) {
  if (!seekable_) return ESPIPE;
  // A target inside the buffered input only moves next_, with no system call.
  if (mode_ == Mode::kReading && position >= base_ &&
      position <= base_ + static_cast<off_t>(len_)) {
    next_ = static_cast<std::size_t>(position - base_);
    return 0;
  }
  if (int status = flush()) return status;
  if (::lseek(fd_, position, SEEK_SET) < 0) return errno;
  base_ = position;
  len_ = 0;
  next_ = 0;
  mode_ = Mode::kIdle;
  return 0;
}

int Stream::skip(off_t n) {
  return seek(tell() + n);
}

int Stream::cut() {
  if (int status = flush()) return status;
  if (int status = drop_read_buffer()) return status;
  // After the flush and the drop, mode_ is idle and tell() is base_, the logical position, so
  // everything past it is removed.
  if (::ftruncate(fd_, tell()) != 0) return errno;
  return 0;
}

}  // namespace rec
