// The bytes of framed record files, built and taken apart by hand.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

// Big-endian bytes of a 32-bit word, an integer and a real.
inline std::string be32(std::uint32_t word) {
  return {static_cast<char>(word >> 24), static_cast<char>(word >> 16),
          static_cast<char>(word >> 8), static_cast<char>(word)};
}
inline std::string be_int(std::int32_t value) {
  return be32(static_cast<std::uint32_t>(value));
}
inline std::string be_real(float value) {
  return be32(std::bit_cast<std::uint32_t>(value));
}

// A framed record holding `payload`.
inline std::string framed(const std::string& payload) {
  const std::string length = be32(static_cast<std::uint32_t>(payload.size()));
  return length + payload + length;
}

// The payloads of a well-formed framed record file; an empty list when the
// frames do not match.
inline std::vector<std::string> payloads(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t at = 0;
  auto word = [&](std::size_t i) {
    return (std::uint32_t{static_cast<unsigned char>(bytes[i])} << 24) |
           (std::uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(bytes[i + 2])} << 8) |
           std::uint32_t{static_cast<unsigned char>(bytes[i + 3])};
  };
  while (at + 8 <= bytes.size()) {
    const std::uint32_t n = word(at);
    if (at + 8 + n > bytes.size() || word(at + 4 + n) != n) return {};
    out.push_back(bytes.substr(at + 4, n));
    at += 8 + n;
  }
  if (at != bytes.size()) return {};
  return out;
}
