/*
 * The three entry points run the same dialogue and differ only in the viewer they pass, which
 * fixes the read reach, slot centres and frame content.
 */
#include "beamview/ellipses/ellipse_viewers.h"

#include "beamview/ellipses/ellipse_dialogue.h"
#include "beamview/ellipses/ellipse_viewer_kinds.h"

namespace beamview {

void eliw(float SCALX0, float SCALY0) {
  run_ellipse_dialogue(kTransverseViewer, SCALX0, SCALY0);
}

void eliw2(float SCALX0, float SCALY0) {
  run_ellipse_dialogue(kLongitudinalViewer, SCALX0, SCALY0);
}

void eliw3(float SCALX0, float SCALY0) {
  run_ellipse_dialogue(kCrossPlaneViewer, SCALX0, SCALY0);
}

}  // namespace beamview
