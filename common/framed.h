// Framed binary records: a 4-byte big-endian byte count, the payload, and the
// same count again.  The payload holds the items of one write back to back,
// big-endian whatever the host: 32-bit integers, 32-bit IEEE reals and texts
// at their full declared length.
//
// A read takes its items from the front of one record and skips the rest;
// asking for more than the record holds is "off end of record".
//
//   rec::write_record(15, dim1, dim2, p, delp, indmax);
//   if (rec::read_record(2, rec::kErrEndAlt, typ, lab, xda) != 0) ...
//
// or, for records built in a loop, RecordWriter / RecordReader.
#pragma once

#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

#include "common/internal.h"
#include "common/status.h"
#include "common/text.h"

namespace rec {

// A range of items (an array of numbers or of texts), written item by item.
template <class R>
concept ItemRange = std::ranges::range<R> && !std::convertible_to<R, std::string_view>;

class RecordWriter {
 public:
  explicit RecordWriter(int unit);
  ~RecordWriter() { finish(); }
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  RecordWriter& put(std::int32_t value);
  RecordWriter& put(float value);
  RecordWriter& put(std::string_view text);
  template <std::size_t N>
  RecordWriter& put(const Text<N>& text) {
    return put(text.view());
  }
  template <ItemRange R>
  RecordWriter& put(const R& items) {
    for (const auto& item : items) put(item);
    return *this;
  }

  // Writes the record; a failure is fatal.
  void finish();

 private:
  detail::Unit* target_ = nullptr;
  std::optional<detail::Statement> statement_;
  std::string payload_;
};

class RecordReader {
 public:
  // Reads the record's length.  With alternatives, a failure is kept in
  // status() and every later step does nothing.
  RecordReader(int unit, Alt alt = kNoAlt);
  ~RecordReader() { finish(); }
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  RecordReader& get(std::int32_t& value);
  RecordReader& get(float& value);
  RecordReader& get(std::span<char> text);
  template <std::size_t N>
  RecordReader& get(Text<N>& text) {
    return get(text.span());
  }
  template <ItemRange R>
  RecordReader& get(R&& items) {
    for (auto& item : items) get(item);
    return *this;
  }

  // Skips the rest of the record; the first nonzero status of the statement.
  int finish();
  int status() const { return status_; }

 private:
  bool take(char* bytes, std::size_t n);

  Alt alt_;
  detail::Unit* source_ = nullptr;
  std::optional<detail::Statement> statement_;
  int status_ = 0;
  std::uint32_t length_ = 0;
  std::uint32_t taken_ = 0;
};

template <class... Items>
void write_record(int unit, const Items&... items) {
  RecordWriter writer(unit);
  (writer.put(items), ...);
  writer.finish();
}

template <class... Items>
int read_record(int unit, Alt alt, Items&&... items) {
  RecordReader reader(unit, alt);
  (reader.get(std::forward<Items>(items)), ...);
  return reader.finish();
}

}  // namespace rec
