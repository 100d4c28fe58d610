// The point markers of the second-order plot, centred on (x, y) with the
// given size in device units.  Each starts a path of its own with a move,
// so it never joins the line that leads to it.
#pragma once

#include "graphics/pen.h"

namespace beamview {

void cross(graphics::Pen& pen, float x, float y, float size);
void triup(graphics::Pen& pen, float x, float y, float size);  // apex up
void trido(graphics::Pen& pen, float x, float y, float size);  // apex down
void square(graphics::Pen& pen, float x, float y, float size);

}  // namespace beamview
