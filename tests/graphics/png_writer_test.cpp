// A screenshot reads back, pixel for pixel, as the image written.
#include "tests/graphics/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

namespace {

TEST(PngWriter, ReadsBackPixelForPixel) {
  // The process id keeps the file apart from a run of the same test in another process.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("png-writer-" + std::to_string(getpid()) + ".png"))
          .string();
  // Three by two pixels, 18 bytes: red, green and blue on the top row; grey, white and 1, 2, 3
  // below.
  const std::vector<std::uint8_t> rgb = {255, 0, 0, 0,   255, 0,   0, 0, 255,
                                         3,   3, 3, 255, 255, 255, 1, 2, 3};
  ASSERT_TRUE(graphics_test::write_png(path, 3, 2, rgb));
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
  EXPECT_EQ(image.width, 3u);
  EXPECT_EQ(image.height, 2u);
  // Asking for RGB makes libpng hand back three bytes a pixel, so read compares with rgb byte for
  // byte.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> read(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr)) << image.message;
  EXPECT_EQ(read, rgb);
  std::filesystem::remove(path);

  EXPECT_FALSE(graphics_test::write_png(path, 3, 2, {1, 2, 3}));  // fewer bytes than pixels
  EXPECT_FALSE(graphics_test::write_png("/nonexistent-dir/shot.png", 3, 2, rgb));
}

}  // namespace
