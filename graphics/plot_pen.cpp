/*
 * Every coordinate call is scaled and passed to the device pen; colour, width, text size, flush
 * and erase pass through unchanged.
 */
#include "graphics/plot_pen.h"

namespace graphics {

void PlotPen::move(float x, float y) {
  // With sx 2 and sy 0.5, the plot point (3, 4) reaches the device as (6, 2).
  device_.move(device_x(x), device_y(y));
}
void PlotPen::draw(float x, float y) {
  device_.draw(device_x(x), device_y(y));
}
void PlotPen::text(float x, float y, std::string_view text) {
  device_.text(device_x(x), device_y(y), text);
}
void PlotPen::colour(int index) {
  device_.colour(index);
}
void PlotPen::text_size(float size) {
  device_.text_size(size);
}
void PlotPen::line_width(float width) {
  device_.line_width(width);
}
void PlotPen::flush() {
  device_.flush();
}
void PlotPen::erase() {
  device_.erase();
}

}  // namespace graphics
