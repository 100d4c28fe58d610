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

// The defaults, or the scale of the stored geometry when `.dispoff` holds a
// usable record.  A width or height of 0 or less counts as no record, so
// that no window is ever made without pixels.
WindowScale read_window_scale();

// After every answer the stored geometry follows the window's present size,
// its width times `width_factor` (2 for a viewer window half as wide as the
// main window), with the offsets it holds; the scale does not follow.  A
// window that cannot be measured, or a file without a usable record, leaves
// the file as it is.
void store_window_size(int width_factor);

}  // namespace beamview
