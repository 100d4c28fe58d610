#include "beamview/ellipse_viewers.h"

namespace beamview {

// Not built yet: the viewers end at once.
void eliw(float, float) {}
void eliw2(float, float) {}
void eliw3(float, float) {}

}  // namespace beamview
