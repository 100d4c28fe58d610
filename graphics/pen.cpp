/*
 * WindowPen passes each call to the window layer, keeping only a font index. PsPen loads the
 * shared coltag, opens the file, and tracks the last point so a draw after a stroke starts again
 * from there.
 */
#include "graphics/pen.h"

#include "graphics/ps.h"
#include "graphics/xwi.h"

namespace graphics {

void WindowPen::move(float x, float y) {
  xwi::gramov(x, y);
}
void WindowPen::draw(float x, float y) {
  xwi::gradrw(x, y);
}
void WindowPen::text(float x, float y, std::string_view text) {
  xwi::text_out(text, x, y, font_);
}
void WindowPen::colour(int index) {
  xwi::set_col(index);
}
void WindowPen::text_size(float size) {
  // The size is cut to a whole font number: 2.7 gives font 2.
  font_ = static_cast<int>(size);
}
void WindowPen::erase() {
  xwi::erase();
}

PsPen::PsPen(std::string_view file, const ps::Coltag& page) {
  // This must come before psopen, which writes the page translation from coltag.
  ps::coltag = page;
  ps::psopen(file);
}

PsPen::~PsPen() {
  close();
}

void PsPen::close() {
  // A second close, as from the destructor after an explicit one, writes nothing.
  if (!open_) return;
  open_ = false;
  ps::pscls();
}

void PsPen::move(float x, float y) {
  ps::psmov(x, y);
  x_ = x;
  y_ = y;
  current_point_ = true;
}

void PsPen::draw(float x, float y) {
  if (!current_point_) ps::psmov(x_, y_);
  ps::psdrw(x, y);
  x_ = x;
  y_ = y;
  current_point_ = true;
}

void PsPen::text(float x, float y, std::string_view text) {
  ps::pstext(x, y, text);
  current_point_ = false;
}

void PsPen::colour(int index) {
  // Only a written colour record strokes the path; on a black page the current point stays.
  if (ps::setcol(index)) current_point_ = false;
}

void PsPen::text_size(float size) {
  ps::pstxts(size);
}

void PsPen::line_width(float width) {
  ps::pslinw(width);
  current_point_ = false;
}

void PsPen::flush() {
  ps::psflush();
  current_point_ = false;
}

}  // namespace graphics
