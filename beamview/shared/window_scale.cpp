#include "beamview/shared/window_scale.h"

#include "graphics/xwi.h"
#include "plotfiles/window_geometry_file.h"

namespace beamview {
namespace {

// X takes window sides of 1 to 65535 pixels, and pixmaps, which back every
// window of the layer, of at most 32767; the layer cuts sizes toward zero.
constexpr float kLargestSide = 32767.0f;

bool makes_a_side(float pixels) {
  return pixels >= 1.0f && pixels < kLargestSide + 1.0f;
}

}  // namespace

WindowPixels window_pixels(const WindowScale& scale, const WindowShape& shape) {
  return {shape.width * scale.WX, shape.height * (scale.*shape.y_scale)};
}

WindowScale read_window_scale(const WindowShape& shape) {
  plotfiles::WindowGeometry g;
  if (!plotfiles::read_window_geometry(g)) return {};
  WindowScale scale;
  scale.XOFF = static_cast<float>(g.x_offset);
  scale.YOFF = static_cast<float>(g.y_offset);
  scale.WX = static_cast<float>(g.width) / 1000.0f;
  scale.WY = static_cast<float>(g.height) / 800.0f;
  scale.WY2 = static_cast<float>(g.height) / 760.0f;
  const WindowPixels size = window_pixels(scale, shape);
  if (!makes_a_side(size.width) || !makes_a_side(size.height)) return {};
  return scale;
}

void store_window_size(int width_factor) {
  int width = 0;
  int height = 0;
  graphics::xwi::getwindim(width, height);
  if (width > 0 && height > 0) plotfiles::rewrite_window_size(width_factor * width, height);
}

}  // namespace beamview
