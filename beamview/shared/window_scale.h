// The window's place and scale, fixed for the whole process at start-up from
// the stored geometry: a resized window is drawn at the old scale until the
// next start.
#pragma once

namespace beamview {

struct WindowScale {
  float XOFF = 5.0f;   // x of the window on the screen, pixels
  float YOFF = 50.0f;  // y of the window on the screen, pixels
  float WX = 0.8f;     // window pixels per plot unit along x
  float WY = 0.8f;     // along y, main window (800 plot units high)
  float WY2 = 0.842f;  // along y, ellipse windows (760 plot units high)
};

// A window of the display, in plot units: `width` scaled by WX, `height`
// by `y_scale` (WY for the main window, WY2 for the ellipse windows).
struct WindowShape {
  float width;
  float height;
  float WindowScale::*y_scale;
};
inline constexpr WindowShape kMainWindow{1000.0f, 800.0f, &WindowScale::WY};
inline constexpr WindowShape kEllipseWindow{1000.0f, 760.0f, &WindowScale::WY2};
inline constexpr WindowShape kHalfEllipseWindow{500.0f, 760.0f, &WindowScale::WY2};

// The window's size in pixels, as the window layer takes it.
struct WindowPixels {
  float width = 0.0f;
  float height = 0.0f;
};
WindowPixels window_pixels(const WindowScale& scale, const WindowShape& shape);

// The defaults, or the scale of the stored geometry when `.dispoff` holds a
// record that gives the window of `shape` a size X can make: 1 to 32767
// whole pixels on each side.  Any other record (a width or height of 0 or
// less, one too large, or one too small for the window's share of it)
// counts as none.
WindowScale read_window_scale(const WindowShape& shape);

// After every answer the stored geometry follows the window's present size,
// its width times `width_factor` (2 for a viewer window half as wide as the
// main window), with the offsets it holds; the scale does not follow.  A
// window that cannot be measured, or a file without a usable record, leaves
// the file as it is.
void store_window_size(int width_factor);

}  // namespace beamview
