#include "common/framed.h"

#include <sys/stat.h>

namespace rec {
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

// Records up to this size are read without asking how much the file holds.
constexpr std::size_t kUncheckedRecordSize = 1 << 16;

// The bytes of the file after the stream's position, or -1 when unknown.
off_t bytes_left(const Stream& stream) {
  struct stat info {};
  if (::fstat(stream.fd(), &info) != 0) return -1;
  return info.st_size - stream.tell();
}

}  // namespace

void detail::RecordBytes::grow_to(std::size_t capacity, std::size_t used) {
  std::unique_ptr<char[]> data(new char[capacity]);
  if (used > 0) std::memcpy(data.get(), data_.get(), used);
  data_ = std::move(data);
  capacity_ = capacity;
}

RecordWriter::RecordWriter(int unit) : bytes_(written_bytes()) {
  if (bytes_.capacity() < 4096) bytes_.grow_to(4096, 0);
  statement_.emplace(detail::Transfer{unit, {}, false, false, {}});
  detail::check(detail::unit_for_transfer(unit, Form::kUnformatted, target_), "sue", kNoAlt);
  detail::check(detail::start_writing(*target_), "write start", kNoAlt);
}

void RecordWriter::finish() {
  if (!statement_) return;
  const auto length = static_cast<std::uint32_t>(size_ - 4);
  detail::store_big_endian(bytes_.data(), length);
  detail::store_big_endian(grow(4), length);
  detail::check(target_->stream->write(bytes_.data(), size_), "write", kNoAlt);
  target_->last = detail::Unit::Last::kWriting;
  statement_.reset();
}

RecordReader::RecordReader(int unit, Alt alt) : alt_(alt), bytes_(read_bytes()) {
  statement_.emplace(detail::Transfer{unit, {}, true, false, {}});
  status_ = detail::check(detail::unit_for_transfer(unit, Form::kUnformatted, source_), "sue", alt);
  if (status_ == 0) status_ = detail::check(detail::start_reading(*source_), "read start", alt);
  if (status_ != 0) return;
  char length[4];
  std::size_t got = 0;
  int status = source_->stream->read(length, 4, got);
  if (status == 0 && got < 4) {
    source_->eof = true;
    status = kEndOfFile;
  }
  status_ = detail::check(status, "start", alt);
  if (status_ != 0) return;
  length_ = detail::load_big_endian(length);
  start_ = source_->stream->tell();
}

// Reads the payload and the trailing length, or as much of them as the file
// still holds: a damaged length never makes a larger allocation or read.
void RecordReader::load() {
  loaded_ = true;
  std::size_t wanted = std::size_t{length_} + 4;
  if (wanted > kUncheckedRecordSize) {
    const off_t left = bytes_left(*source_->stream);
    if (left >= 0 && static_cast<std::uint64_t>(left) < wanted) {
      wanted = static_cast<std::size_t>(left);
    }
  }
  if (bytes_.capacity() < wanted) bytes_.grow_to(wanted, 0);
  const int status = source_->stream->read(bytes_.data(), wanted, read_);
  status_ = detail::check(status, "do_us", alt_);
  in_memory_ = std::min(read_, std::size_t{length_});
}

const char* RecordReader::take_slowly(std::size_t n) {
  if (status_ != 0) return nullptr;
  if (taken_ + n > length_) {
    // The position stays after the items taken.
    source_->stream->seek(start_ + static_cast<off_t>(taken_));
    status_ = detail::check(kErrOffEnd, "do_us", alt_);
    return nullptr;
  }
  if (!loaded_) {
    load();
    return take(n);
  }
  // The file ends inside the payload.
  source_->eof = true;
  status_ = detail::check(kEndOfFile, "do_us", alt_);
  return nullptr;
}

int RecordReader::finish() {
  if (!statement_) return status_;
  if (status_ == 0) {
    // Past the trailing length, beyond the end of a file that ends early.
    const off_t rest = static_cast<off_t>(length_) + 4 - static_cast<off_t>(read_);
    if (rest > 0) status_ = detail::check(source_->stream->skip(rest), "do_us", alt_);
  }
  statement_.reset();
  return status_;
}

}  // namespace rec
