// The plot-file builder: plot1f builds the element table from FOR002.DAT and
// saves it in FOR015.DAT; plot2 reads it back from FOR015.DAT.  Both then
// read FOR004.DAT and write every plot file and data table.  Every failure
// ends the process from inside.
#pragma once

namespace plotbuild {

void plot1f();
void plot2();

}  // namespace plotbuild
