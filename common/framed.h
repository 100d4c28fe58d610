// Framed binary records built or taken item by item, for records whose items
// come from a loop (rec::write_record and rec::read_record in common/record.h
// serve the others): a 4-byte big-endian byte count, the payload, and the
// same count again.  The payload holds the items of one write back to back,
// big-endian whatever the host: 32-bit integers, 32-bit IEEE reals and texts
// at their full declared length.
//
// A read takes its items from the front of one record and skips the rest;
// asking for more than the record holds is "off end of record".
#pragma once

#include <sys/types.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <ranges>
#include <span>
#include <string_view>

#include "common/status.h"
#include "common/text.h"

namespace rec {

// A range of items (an array of numbers or of texts), written item by item.
template <class R>
concept ItemRange = std::ranges::range<R> && !std::convertible_to<R, std::string_view>;

// An array of 4-byte numbers, converted in one pass.
template <class R>
concept WordArray = std::ranges::contiguous_range<R> && std::ranges::sized_range<R> &&
    (std::same_as<std::ranges::range_value_t<R>, float> ||
     std::same_as<std::ranges::range_value_t<R>, std::int32_t>);

namespace detail {

struct Unit;
class RecordBytes;

inline void store_big_endian(char* at, std::uint32_t word) {
  at[0] = static_cast<char>(word >> 24);
  at[1] = static_cast<char>(word >> 16);
  at[2] = static_cast<char>(word >> 8);
  at[3] = static_cast<char>(word);
}

inline std::uint32_t load_big_endian(const char* at) {
  const auto* b = reinterpret_cast<const unsigned char*>(at);
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) |
         std::uint32_t{b[3]};
}

}  // namespace detail

// Builds the whole record (both lengths and the payload) in one buffer and
// hands it to the unit's stream in one piece.  A record longer than the
// buffer goes in pieces, and its leading length is filled in afterwards.
class RecordWriter {
 public:
  explicit RecordWriter(int unit);
  ~RecordWriter() { finish(); }
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  RecordWriter& put(std::int32_t value) {
    detail::store_big_endian(grow(4), static_cast<std::uint32_t>(value));
    return *this;
  }
  RecordWriter& put(float value) {
    detail::store_big_endian(grow(4), std::bit_cast<std::uint32_t>(value));
    return *this;
  }
  RecordWriter& put(std::string_view text) {
    if (!text.empty()) std::memcpy(grow(text.size()), text.data(), text.size());
    return *this;
  }
  template <std::size_t N>
  RecordWriter& put(const Text<N>& text) {
    return put(text.view());
  }
  template <ItemRange R>
  RecordWriter& put(const R& items) {
    if constexpr (WordArray<const R&>) {
      const std::size_t count = std::ranges::size(items);
      char* at = grow(4 * count);
      const auto* words = std::ranges::data(items);
      for (std::size_t i = 0; i < count; ++i) {
        detail::store_big_endian(at + 4 * i, std::bit_cast<std::uint32_t>(words[i]));
      }
    } else {
      for (const auto& item : items) put(item);
    }
    return *this;
  }

  // Writes the record; a failure is fatal.
  void finish() {
    if (open_) write_out();
  }

 private:
  // Room for n more bytes at the end of the record.
  char* grow(std::size_t n) {
    if (static_cast<std::size_t>(limit_ - at_) < n) make_room(n);
    char* at = at_;
    at_ += n;
    return at;
  }
  // Hands a long record's bytes so far to the stream, or enlarges the buffer.
  void make_room(std::size_t n);
  std::size_t used() const;
  void write_out();

  bool open_ = false;  // the statement runs
  detail::Unit* target_ = nullptr;
  detail::RecordBytes& bytes_;  // the leading length, then the payload
  char* at_ = nullptr;          // where the next byte goes
  char* limit_ = nullptr;       // the end of bytes_
  std::uint64_t handed_ = 0;    // bytes of a long record already handed to the stream
  off_t start_ = 0;             // where a long record begins
};

// Reads the whole record into memory at its first item and hands the items
// out from there.
class RecordReader {
 public:
  // Reads the record's length.  With alternatives, a failure is kept in
  // status() and every later step does nothing.
  RecordReader(int unit, Alt alt);
  ~RecordReader() { (void)finish(); }
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  RecordReader& get(std::int32_t& value) {
    if (const char* at = take(4)) value = static_cast<std::int32_t>(detail::load_big_endian(at));
    return *this;
  }
  RecordReader& get(float& value) {
    if (const char* at = take(4)) value = std::bit_cast<float>(detail::load_big_endian(at));
    return *this;
  }
  RecordReader& get(std::span<char> text) {
    if (const char* at = take(text.size()); at != nullptr && !text.empty()) {
      std::memcpy(text.data(), at, text.size());
    }
    return *this;
  }
  template <std::size_t N>
  RecordReader& get(Text<N>& text) {
    return get(text.span());
  }
  template <ItemRange R>
  RecordReader& get(R&& items) {
    if constexpr (WordArray<R&>) {
      using Word = std::ranges::range_value_t<R>;
      const std::size_t count = std::ranges::size(items);
      if (const char* at = take_whole(4 * count)) {
        Word* words = std::ranges::data(items);
        for (std::size_t i = 0; i < count; ++i) {
          words[i] = std::bit_cast<Word>(detail::load_big_endian(at + 4 * i));
        }
        return *this;
      }
    }
    // Item by item, so that a record that ends inside the array still
    // gives the items before its end.
    for (auto& item : items) get(item);
    return *this;
  }

  // Skips the rest of the record; the first failure of the statement.
  [[nodiscard]] IoStatus finish();
  IoStatus status() const { return status_; }

 private:
  // The next n bytes of the payload, or null when the statement failed.
  const char* take(std::size_t n) {
    if (static_cast<std::size_t>(end_ - next_) >= n) {
      const char* at = next_;
      next_ += n;
      return at;
    }
    return take_slowly(n);
  }
  // The same when the record is not yet in memory, or does not hold n more.
  const char* take_slowly(std::size_t n);
  // The next n bytes when the record holds them all; otherwise null, with
  // nothing taken and no failure.
  const char* take_whole(std::size_t n) {
    if (!loaded_ && status_.ok()) load();
    return static_cast<std::size_t>(end_ - next_) >= n ? take(n) : nullptr;
  }
  void load();
  // Keeps a failure; no item is taken after it.
  void fail(IoStatus status);

  Alt alt_;
  bool open_ = false;  // the statement runs
  detail::Unit* source_ = nullptr;
  IoStatus status_;
  std::uint32_t length_ = 0;
  off_t start_ = 0;  // file position of the payload
  bool loaded_ = false;
  detail::RecordBytes&
      bytes_;             // the payload and the trailing length, as far as the file holds them
  std::size_t read_ = 0;  // bytes of the record read into bytes_
  const char* next_ = nullptr;  // the next byte of the payload in memory
  const char* end_ = nullptr;   // the end of the payload in memory
};

}  // namespace rec
