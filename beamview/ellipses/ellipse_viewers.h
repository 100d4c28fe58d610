// The phase-space ellipse viewers: each runs its dialogue in the window that
// the start-up opened and erased, and returns when the dialogue ends.
//   eliw   (x,x') and (y,y')
//   eliw2  (dl,dp/p)
//   eliw3  (x,y) and (x',y')
// SCALX0 and SCALY0 are window pixels per plot unit.
#pragma once

namespace beamview {

void eliw(float SCALX0, float SCALY0);
void eliw2(float SCALX0, float SCALY0);
void eliw3(float SCALX0, float SCALY0);

}  // namespace beamview
