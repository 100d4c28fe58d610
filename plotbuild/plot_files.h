// The aperture file FOR008, the plot label file FOR009 (with the title card
// of FOR001) and the drift label file FOR010.
#pragma once

#include "common/record.h"
#include "plotbuild/build_run.h"

namespace plotbuild {

void write_aperture_file(const BuildRun& run);
// Takes the date and time, then writes FOR009.DAT.
void write_plot_label_file(const BuildRun& run);
void write_drift_label_file(const BuildRun& run);

// The title card without slashes and without the "*PLOT*" marker, moved to
// the left (columns 1-83; columns 84-90 stay as read).
void clean_title(rec::Text<90>& UEBER);

// B by "(F10.5)" with its 10th character replaced by the bend flag: "1" for
// a bend or Wien filter, "0" for every other kind.
rec::Text<10> field_text(float B, const rec::Text<10>& TITEL);

}  // namespace plotbuild
