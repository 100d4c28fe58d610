// The dialogue of an ellipse viewer in its window: the viewer table from
// FOR015.DAT, then the prompt cycle until the user quits.
#pragma once

#include "beamview/ellipses/ellipse_viewer_kinds.h"

namespace beamview {

// SCALX0 and SCALY0 are window pixels per plot unit.  Returns when the
// dialogue ends, or at once when FOR015.DAT holds no usable table.
void run_ellipse_dialogue(const EllipseViewer& viewer, float SCALX0, float SCALY0);

}  // namespace beamview
