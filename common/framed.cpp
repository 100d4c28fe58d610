#include "common/framed.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "common/internal.h"

namespace rec {

// A growing byte buffer; bytes that it gains are not initialised.
class detail::RecordBytes {
 public:
  char* data() { return data_.get(); }
  std::size_t capacity() const { return capacity_; }
  // Keeps the first `used` bytes.
  void grow_to(std::size_t capacity, std::size_t used) {
    std::unique_ptr<char[]> data(new char[capacity]);
    if (used > 0) std::memcpy(data.get(), data_.get(), used);
    data_ = std::move(data);
    capacity_ = capacity;
  }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t capacity_ = 0;
};

namespace {

// One statement runs at a time, so one buffer serves every record written
// and one every record read; each keeps the size of the largest record.
detail::RecordBytes& written_bytes() {
  static detail::RecordBytes bytes;
  return bytes;
}

detail::RecordBytes& read_bytes() {
  static detail::RecordBytes bytes;
  return bytes;
}

constexpr std::size_t kFirstCapacity = 4096;

// A written record goes to the stream in pieces from this size on; a read
// record of this size or less is read without asking how much the file holds.
constexpr std::size_t kLongRecord = 1 << 16;

// The bytes of a regular file after the stream's position, or -1 for any
// other file.
off_t bytes_left(const Stream& stream) {
  struct stat info {};
  if (::fstat(stream.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return std::max<off_t>(info.st_size - stream.tell(), 0);
}

}  // namespace

RecordWriter::RecordWriter(int unit) : bytes_(written_bytes()) {
  detail::begin_statement(detail::Transfer{unit, {}, false, false, {}});
  open_ = true;
  detail::check(detail::unit_for_transfer(unit, Form::kUnformatted, target_), "sue", kNoAlt);
  detail::start_writing(*target_);
  if (bytes_.capacity() < kFirstCapacity) bytes_.grow_to(kFirstCapacity, 0);
  at_ = bytes_.data();
  limit_ = at_ + bytes_.capacity();
  detail::store_big_endian(grow(4), 0);  // the leading length, filled in at the end
}

void RecordWriter::make_room(std::size_t n) {
  if (used() >= kLongRecord) {
    if (handed_ == 0) start_ = target_->stream->tell();
    detail::check(target_->stream->write(bytes_.data(), used()), "write", kNoAlt);
    handed_ += used();
    at_ = bytes_.data();
    if (n <= bytes_.capacity()) return;
  }
  const std::size_t in_use = used();
  bytes_.grow_to(std::max(in_use + n, 2 * bytes_.capacity()), in_use);
  at_ = bytes_.data() + in_use;
  limit_ = bytes_.data() + bytes_.capacity();
}

std::size_t RecordWriter::used() const {
  return static_cast<std::size_t>(at_ - bytes_.data());
}

void RecordWriter::write_out() {
  const auto length = static_cast<std::uint32_t>(handed_ + used() - 4);
  detail::store_big_endian(grow(4), length);
  Stream& stream = *target_->stream;
  if (handed_ == 0) {
    detail::store_big_endian(bytes_.data(), length);
    detail::check(stream.write(bytes_.data(), used()), "write", kNoAlt);
  } else {
    detail::check(stream.write(bytes_.data(), used()), "write", kNoAlt);
    // The one jump back, to the leading length.
    char leading[4];
    detail::store_big_endian(leading, length);
    const off_t end = stream.tell();
    detail::check(stream.seek(start_), "write", kNoAlt);
    detail::check(stream.write(leading, 4), "write", kNoAlt);
    detail::check(stream.seek(end), "write", kNoAlt);
  }
  target_->last = detail::Unit::Last::kWriting;
  open_ = false;
  detail::end_statement();
}

RecordReader::RecordReader(int unit, Alt alt) : alt_(alt), bytes_(read_bytes()) {
  detail::begin_statement(detail::Transfer{unit, {}, true, false, {}});
  open_ = true;
  status_ = detail::check(detail::unit_for_transfer(unit, Form::kUnformatted, source_), "sue", alt);
  if (status_.ok()) status_ = detail::check(detail::start_reading(*source_), "read start", alt);
  if (!status_.ok()) return;
  char length[4];
  std::size_t got = 0;
  IoStatus status(source_->stream->read(length, 4, got));
  if (status.ok() && got < 4) {
    source_->eof = true;
    status = kEndOfFile;
  }
  status_ = detail::check(status, "start", alt);
  if (!status_.ok()) return;
  length_ = detail::load_big_endian(length);
  start_ = source_->stream->tell();
}

void RecordReader::fail(IoStatus status) {
  status_ = detail::check(status, "do_us", alt_);
  end_ = next_;
}

// Reads the payload and the trailing length, or as much of them as the file
// still holds.  A damaged length never makes a larger allocation or read than
// the file holds: a regular file tells its size, and for any other the buffer
// grows only as bytes arrive.
void RecordReader::load() {
  loaded_ = true;
  std::uint64_t wanted = std::uint64_t{length_} + 4;
  const off_t left = wanted > kLongRecord ? bytes_left(*source_->stream) : -1;
  if (left >= 0) wanted = std::min(wanted, static_cast<std::uint64_t>(left));
  read_ = 0;
  for (;;) {
    const std::size_t step =
        left >= 0 ? wanted : std::min<std::uint64_t>(wanted, std::max(kLongRecord, 2 * read_));
    if (bytes_.capacity() < step) bytes_.grow_to(step, read_);
    std::size_t got = 0;
    const int error = source_->stream->read(bytes_.data() + read_, step - read_, got);
    read_ += got;
    next_ = end_ = bytes_.data();
    if (error != 0) return fail(IoStatus(error));
    if (read_ == wanted || read_ < step) break;
  }
  end_ = next_ + std::min(read_, std::size_t{length_});
}

const char* RecordReader::take_slowly(std::size_t n) {
  if (!status_.ok()) return nullptr;
  const std::size_t taken = loaded_ ? static_cast<std::size_t>(next_ - bytes_.data()) : 0;
  if (taken + n > length_) {
    // The position stays after the items taken.
    source_->stream->seek(start_ + static_cast<off_t>(taken));
    fail(kErrOffEnd);
    return nullptr;
  }
  if (!loaded_) {
    load();
    return take(n);
  }
  // The file ends inside the payload.
  source_->eof = true;
  fail(kEndOfFile);
  return nullptr;
}

IoStatus RecordReader::finish() {
  if (!open_) return status_;
  if (status_.ok()) {
    // Past the trailing length, beyond the end of a file that ends early.
    const off_t rest = static_cast<off_t>(length_) + 4 - static_cast<off_t>(read_);
    if (rest > 0) status_ = detail::check(source_->stream->skip(rest), "do_us", alt_);
  }
  open_ = false;
  detail::end_statement();
  return status_;
}

}  // namespace rec
