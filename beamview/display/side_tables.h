// The side tables of the PX and PG prints: a column of texts right of the
// frame with the initial beam of the plotted range (FOR012.DAT) and one row
// per quadrupole (FOR011.DAT), as its converter value from QUADS.CAL
// (bedacps) or as its field in Gauss (begaussps).  A missing or unreadable
// file leaves the whole column out.
#pragma once

#include "graphics/pen.h"

namespace beamview {

void bedacps(graphics::Pen& page);
void begaussps(graphics::Pen& page);

}  // namespace beamview
