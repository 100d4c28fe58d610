#include "graphics/pen.h"

#include "graphics/ps.h"
#include "graphics/xwi.h"

namespace graphics {

void WindowPen::move(float x, float y) {
  xwi::gramov(x * xscale_, y * yscale_);
}
void WindowPen::draw(float x, float y) {
  xwi::gradrw(x * xscale_, y * yscale_);
}
void WindowPen::text(float x, float y, std::string_view text) {
  xwi::text_out(text, x * xscale_, y * yscale_, font_);
}
void WindowPen::colour(int window_colour, int) {
  xwi::set_col(window_colour);
}
void WindowPen::text_size(int window_font, float) {
  font_ = window_font;
}
void WindowPen::line_width(int window_pixels, float) {
  xwi::lined(window_pixels);
}

void PsPen::move(float x, float y) {
  ps::psmov(x, y);
}
void PsPen::draw(float x, float y) {
  ps::psdrw(x, y);
}
void PsPen::text(float x, float y, std::string_view text) {
  ps::pstext(x, y, text);
}
void PsPen::colour(int, int ps_colour) {
  ps::setcol(ps_colour);
}
void PsPen::text_size(int, float ps_size) {
  ps::pstxts(ps_size);
}
void PsPen::line_width(int, float ps_width) {
  ps::pslinw(ps_width);
}

}  // namespace graphics
