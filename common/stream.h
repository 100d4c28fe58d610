// A buffered stream over a file descriptor, with positioning and cutting.
//
// The unit table keeps one per connected unit.  The buffer serves reading or
// writing, never both: switching direction pushes out pending bytes first.
// Appending to the buffer stores the bytes before it counts them, so the
// signal handlers can push out what is pending at any moment.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string>

namespace rec {

// More characters of a text record than any layout of the suite reads.
inline constexpr std::size_t kLongestLineKept = 1 << 16;

class Stream {
 public:
  enum class Buffering { kFull, kLine, kNone };

  Stream(int fd, bool owns_fd, Buffering buffering);
  ~Stream();
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  int fd() const { return fd_; }
  bool seekable() const { return seekable_; }

  // Each returns 0 or a system error number.
  int write(const char* bytes, std::size_t n);
  // Reads up to n bytes; `got` below n means the file ended.
  int read(char* bytes, std::size_t n, std::size_t& got);
  // Reads one line without its newline; `complete` is false when the file
  // ended before a newline (the partial line is not a record).  Only the
  // first kLongestLineKept characters are kept; the rest of a longer line
  // is skipped as it streams past, so any line takes bounded memory.
  int read_line(std::string& line, bool& complete);
  int flush();
  int seek(off_t position);
  // Moves forward by n bytes from the current position (past the end is allowed).
  int skip(off_t n);
  off_t tell() const;
  // Removes everything after the current position.
  int cut();
  // Pushes out pending output with plain system calls only (for signal handlers).
  void flush_for_signal();
  void end_of_record_written();

 private:
  int fill();
  int drop_read_buffer();

  int fd_;
  bool owns_fd_;
  bool seekable_;
  Buffering buffering_;
  std::unique_ptr<char[]> buffer_;
  enum class Mode { kIdle, kReading, kWriting } mode_ = Mode::kIdle;
  off_t base_ = 0;                // file offset of buffer_[0]
  volatile std::size_t len_ = 0;  // bytes held in the buffer
  std::size_t next_ = 0;          // reading: next byte to hand out
};

}  // namespace rec
