// Test helpers: a fresh working directory per test and the bytes of framed
// record files.
#pragma once

#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plotfiles-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~ScratchDir() {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(path_);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path old_;
};

inline std::string file_bytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void put_file(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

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
