// The element inspector of the right mouse button: a menu with the element
// under the pointer, a DAC entry for quadrupoles that appends a card to
// FOR024.DAT, and the commands New Run and New Reference.
#pragma once

#include <cstdint>

namespace beamview {

enum InspectorResult : std::int32_t {
  kInspectorDone = 0,          // nothing further (also after a card)
  kInspectorNewRun = 1,        // New Run
  kInspectorNewReference = 2,  // New Reference: a full redraw
};

// x, y: the pointer in window pixels, where the menu opens; z: metres under
// the pointer.  `open` nonzero reads FOR015.DAT afresh.  WX and WY are
// window pixels per plot unit.  FOR024.DAT must be open on its unit.
std::int32_t getpar(float x, float y, float z, std::int32_t open, float WX, float WY);

}  // namespace beamview
