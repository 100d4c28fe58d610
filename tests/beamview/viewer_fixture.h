// Hand-made element tables for the ellipse viewers, written as FOR015.DAT
// into the current directory, and the stand-in print command.
#pragma once

#include <string>

#include "plotfiles/element_table_file.h"

namespace beamview_test {

// Nine elements whose ellipses tell them apart: element i has the maxima
// 0.01 i along x, y and dl (full scale 0.1), so that its horizontal
// semi-axis is 20 i plot units, and 0.09 along x', y' and dp/p.  Z is
// 0.5 (i - 1); the labels are those of kStepLabels.
plotfiles::ElementTableFile stepped_table();
inline constexpr const char* kStepLabels[] = {"BEAM", "D1", "Q1", "",   "HALT",
                                              "Q2",   "C1", "Q3", "END"};

void write_table(const plotfiles::ElementTableFile& table);

// .dispoff for a window of scale 1: 1000 by 760 pixels at (5, 50).
inline constexpr const char* kUnitScaleGeometry = "     5    50  1000   760\n";

// ./print: logs "MODE FILE" in print.log and keeps each page as page.N.ps.
void write_print_stub();

}  // namespace beamview_test
