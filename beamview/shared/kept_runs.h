// Kept runs: before a new run the current FOR007.DAT and FOR000.DAT are
// copied to the next free FOR007.DAT.n and FOR000.DAT.n (n 0 to 9), so that
// the display can draw the earlier runs beside the new one.
#pragma once

namespace beamview {

void saverun();

}  // namespace beamview
