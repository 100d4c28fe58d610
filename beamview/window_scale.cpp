/*
 * Loads the window scale from the stored geometry, and writes the window's present size back to
 * it.
 */
#include "beamview/window_scale.h"

#include "graphics/xwi.h"
#include "plotfiles/window_geometry_file.h"

namespace beamview {

WindowScale read_window_scale() {
  WindowScale scale;
  plotfiles::WindowGeometry g;
  if (!plotfiles::read_window_geometry(g) || g.width <= 0 || g.height <= 0) return scale;
  scale.XOFF = static_cast<float>(g.x_offset);
  scale.YOFF = static_cast<float>(g.y_offset);
  // These are pixels per plot unit. A stored 800 by 640 window gives WX 0.8, WY 0.8 and WY2 about
  // 0.842, the same as the defaults.
  scale.WX = static_cast<float>(g.width) / 1000.0f;
  scale.WY = static_cast<float>(g.height) / 800.0f;
  scale.WY2 = static_cast<float>(g.height) / 760.0f;
  return scale;
}

void store_window_size(int width_factor) {
  int width = 0;
  int height = 0;
  graphics::xwi::getwindim(width, height);
  if (width > 0 && height > 0) plotfiles::rewrite_window_size(width_factor * width, height);
}

}  // namespace beamview
