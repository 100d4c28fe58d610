// Screenshots as PNG files, written by libpng: 8-bit RGB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace graphics_test {

// rgb holds width * height * 3 bytes, rows top to bottom; false when the
// file cannot be written.
bool write_png(const std::string& path, int width, int height,
               const std::vector<std::uint8_t>& rgb);

}  // namespace graphics_test
