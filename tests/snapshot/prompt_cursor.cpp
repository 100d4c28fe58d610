#include "tests/snapshot/prompt_cursor.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace snapshot {
namespace {

constexpr int kStripRows = 100;
constexpr int kCursorWidth = 20;
constexpr int kLeastRows = 15;  // of the cursor's 30, when cut off at the top

bool red_at(const std::vector<std::uint8_t>& rgb, std::size_t pixel) {
  return rgb[3 * pixel] == 0xFF && rgb[3 * pixel + 1] == 0 && rgb[3 * pixel + 2] == 0;
}

// For every pixel, how many red pixels run from it to the right.
std::vector<int> red_runs(const std::vector<std::uint8_t>& rgb, int width, int height) {
  std::vector<int> runs(static_cast<std::size_t>(width * height), 0);
  for (int y = 0; y < height; ++y) {
    int run = 0;
    for (int x = width - 1; x >= 0; --x) {
      const auto at = static_cast<std::size_t>(y * width + x);
      run = red_at(rgb, at) ? run + 1 : 0;
      runs[at] = run;
    }
  }
  return runs;
}

// The leftmost column where at least kLeastRows rows on end hold a red run
// of the cursor's width.
std::optional<int> block_left(const std::vector<int>& runs, int width, int height) {
  for (int x = 0; x < width; ++x) {
    int rows = 0;
    for (int y = 0; y < height; ++y) {
      rows = runs[static_cast<std::size_t>(y * width + x)] >= kCursorWidth ? rows + 1 : 0;
      if (rows >= kLeastRows) return x;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> prompt_cursor(graphics_test::X11Driver& x, Window window) {
  if (x.focus() != window) return std::nullopt;
  const graphics_test::Geometry g = x.geometry(window);
  const int rows = std::min(g.height, kStripRows);
  const std::vector<std::uint8_t> rgb = x.capture_area(window, 0, 0, g.width, rows);
  if (rgb.empty()) return std::nullopt;
  return block_left(red_runs(rgb, g.width, rows), g.width, rows);
}

}  // namespace snapshot
