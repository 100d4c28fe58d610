#include "common/framed.h"

#include <bit>
#include <cstring>

namespace rec {
namespace {

void append_big_endian(std::string& out, std::uint32_t word) {
  const char bytes[4] = {static_cast<char>(word >> 24), static_cast<char>(word >> 16),
                         static_cast<char>(word >> 8), static_cast<char>(word)};
  out.append(bytes, 4);
}

std::uint32_t from_big_endian(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) |
         std::uint32_t{b[3]};
}

}  // namespace

RecordWriter::RecordWriter(int unit) {
  statement_.emplace(detail::Transfer{unit, {}, false, false, {}});
  detail::check(detail::unit_for_transfer(unit, Form::kUnformatted, target_), "sue", kNoAlt);
  detail::check(detail::start_writing(*target_), "write start", kNoAlt);
}

RecordWriter& RecordWriter::put(std::int32_t value) {
  append_big_endian(payload_, static_cast<std::uint32_t>(value));
  return *this;
}

RecordWriter& RecordWriter::put(float value) {
  append_big_endian(payload_, std::bit_cast<std::uint32_t>(value));
  return *this;
}

RecordWriter& RecordWriter::put(std::string_view text) {
  payload_.append(text);
  return *this;
}

void RecordWriter::finish() {
  if (!statement_) return;
  std::string record;
  record.reserve(payload_.size() + 8);
  append_big_endian(record, static_cast<std::uint32_t>(payload_.size()));
  record += payload_;
  append_big_endian(record, static_cast<std::uint32_t>(payload_.size()));
  detail::check(target_->stream->write(record.data(), record.size()), "write", kNoAlt);
  target_->last = detail::Unit::Last::kWriting;
  statement_.reset();
}

RecordReader::RecordReader(int unit, Alt alt) : alt_(alt) {
  statement_.emplace(detail::Transfer{unit, {}, true, false, {}});
  status_ = detail::check(detail::unit_for_transfer(unit, Form::kUnformatted, source_), "sue", alt);
  if (status_ == 0) status_ = detail::check(detail::start_reading(*source_), "read start", alt);
  if (status_ != 0) return;
  char bytes[4];
  std::size_t got = 0;
  int status = source_->stream->read(bytes, 4, got);
  if (status == 0 && got < 4) {
    source_->eof = true;
    status = kEndOfFile;
  }
  status_ = detail::check(status, "start", alt);
  if (status_ == 0) length_ = from_big_endian(bytes);
}

bool RecordReader::take(char* bytes, std::size_t n) {
  if (status_ != 0) return false;
  if (taken_ + n > length_) {
    status_ = detail::check(kErrOffEnd, "do_us", alt_);
    return false;
  }
  std::size_t got = 0;
  int status = source_->stream->read(bytes, n, got);
  if (status == 0 && got < n) {
    source_->eof = true;
    status = kEndOfFile;
  }
  status_ = detail::check(status, "do_us", alt_);
  taken_ += static_cast<std::uint32_t>(n);
  return status_ == 0;
}

RecordReader& RecordReader::get(std::int32_t& value) {
  char bytes[4];
  if (take(bytes, 4)) value = static_cast<std::int32_t>(from_big_endian(bytes));
  return *this;
}

RecordReader& RecordReader::get(float& value) {
  char bytes[4];
  if (take(bytes, 4)) value = std::bit_cast<float>(from_big_endian(bytes));
  return *this;
}

RecordReader& RecordReader::get(std::span<char> text) {
  take(text.data(), text.size());
  return *this;
}

int RecordReader::finish() {
  if (!statement_) return status_;
  if (status_ == 0) {
    const off_t rest = static_cast<off_t>(length_) - static_cast<off_t>(taken_) + 4;
    status_ = detail::check(source_->stream->skip(rest), "do_us", alt_);
  }
  statement_.reset();
  return status_;
}

}  // namespace rec
