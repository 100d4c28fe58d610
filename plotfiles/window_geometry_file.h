// .dispoff, the stored window geometry (WindowGeometryFile): one text record
// "(4I6)" with the x and y offsets, width and height of the main window in
// pixels.  The display never creates it; while it exists the display keeps
// the stored size equal to the window's current size.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kWindowGeometryUnit = 49;
inline constexpr std::string_view kWindowGeometryFileName = ".dispoff";

struct WindowGeometry {
  std::int32_t x_offset = 0;
  std::int32_t y_offset = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// Reads the record; false when the file is absent, empty or unreadable.
bool read_window_geometry(WindowGeometry& geometry);

// Stores the offsets read from the file with a new width and height; an
// absent, empty or unreadable file stays as it is.
void rewrite_window_size(std::int32_t width, std::int32_t height);

}  // namespace plotfiles
