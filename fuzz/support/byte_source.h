// Values taken one after another from the front of the fuzzer's bytes, for
// targets whose input is more than one file: zero, or fewer bytes, once the
// bytes run out.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

#include "fuzz/support/fuzz_support.h"

namespace fuzz {

class ByteSource {
 public:
  explicit ByteSource(Bytes bytes) : bytes_(bytes) {}

  std::uint8_t byte() {
    if (bytes_.empty()) return 0;
    const std::uint8_t b = bytes_.front();
    bytes_ = bytes_.subspan(1);
    return b;
  }

  // Four bytes, big-endian.
  std::uint32_t word() {
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w = (w << 8) | byte();
    return w;
  }

  std::int32_t integer() { return static_cast<std::int32_t>(word()); }
  float real() { return std::bit_cast<float>(word()); }

  // Up to n bytes.
  Bytes take(std::size_t n) {
    const Bytes taken = bytes_.first(std::min(n, bytes_.size()));
    bytes_ = bytes_.subspan(taken.size());
    return taken;
  }

  std::string_view text(std::size_t n) { return as_text(take(n)); }

  Bytes rest() const { return bytes_; }

 private:
  Bytes bytes_;
};

}  // namespace fuzz
