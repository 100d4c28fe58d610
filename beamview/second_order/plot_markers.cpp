/*
 * Draws the four marker shapes from move and draw calls, each within a square of side size centred
 * on (x, y).
 */
#include "beamview/second_order/plot_markers.h"

namespace beamview {

void cross(graphics::Pen& pen, float x, float y, float size) {
  const float h = size / 2.0f;
  pen.move(x - h, y + h);
  pen.draw(x + h, y - h);
  // The second diagonal needs its own move, so the cross is two separate strokes.
  pen.move(x - h, y - h);
  pen.draw(x + h, y + h);
}

void triup(graphics::Pen& pen, float x, float y, float size) {
  const float h = size / 2.0f;
  pen.move(x, y + h);
  pen.draw(x + h, y - h);
  pen.draw(x - h, y - h);
  // Ending back at the apex closes the triangle, whose base lies at y - h.
  pen.draw(x, y + h);
}

void trido(graphics::Pen& pen, float x, float y, float size) {
  const float h = size / 2.0f;
  pen.move(x, y - h);
  pen.draw(x + h, y + h);
  pen.draw(x - h, y + h);
  pen.draw(x, y - h);
}

void square(graphics::Pen& pen, float x, float y, float size) {
  const float h = size / 2.0f;
  pen.move(x - h, y - h);
  pen.draw(x + h, y - h);
  pen.draw(x + h, y + h);
  pen.draw(x - h, y + h);
  // The fifth point returns to the first corner and closes the square.
  pen.draw(x - h, y - h);
}

}  // namespace beamview
