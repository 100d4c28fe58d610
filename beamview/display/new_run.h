// New runs from the command loop: the current run is kept, the outside
// commands change the input and run the computation, and the new envelope
// curves are drawn over the picture in colour 2.
#pragma once

#include "beamview/shared/answer.h"
#include "beamview/shared/window_scale.h"

namespace beamview {

// `kind` is kEditRun ("./edit"), kInputRun ("./i") or kQuadRun ("./vemo2",
// which reads FOR024.DAT, so that file is closed first); "./s" follows each.
void new_run(Command kind, const WindowScale& scale);

}  // namespace beamview
