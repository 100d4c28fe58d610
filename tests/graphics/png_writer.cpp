/*
 * Writes a tightly packed 8-bit RGB buffer to a PNG file through libpng. write_png checks the
 * buffer size, builds row pointers into the caller's buffer without copying pixels and opens the
 * file. write_rows owns the libpng structures and their setjmp error path. write_png closes the
 * file itself, so a failing fclose also counts as failure.
 */
#include "tests/graphics/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace graphics_test {
namespace {

// Closes the file on the early return after a failed open check; on the normal path the pointer is
// released and closed by hand.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports a failure by a long jump back to the setjmp below; no C++
// object with a destructor may be created between the two.
bool write_rows(std::FILE* file, int width, int height, const std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // A nonzero setjmp result means libpng jumped back from a failing call further down, so both
  // structures are freed and false returned.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_png(const std::string& path, int width, int height,
               const std::vector<std::uint8_t>& rgb) {
  // Bytes in one row: width 3 gives 9, so a 3 by 2 image must come with exactly 18 bytes.
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  if (width <= 0 || height <= 0 || rgb.size() != row * static_cast<std::size_t>(height)) {
    return false;
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (std::size_t y = 0; y < rows.size(); ++y) {
    // Row y starts y * row bytes in, so for width 3 row 1 starts at byte 9.
    rows[y] = const_cast<png_bytep>(rgb.data() + y * row);
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const bool written = write_rows(file.get(), width, height, rows);
  // The file is released first so the deleter does not close it again, and fclose failing means
  // buffered bytes may not have reached the file.
  return std::fclose(file.release()) == 0 && written;
}

}  // namespace graphics_test
