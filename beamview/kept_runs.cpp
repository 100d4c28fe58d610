#include "beamview/kept_runs.h"

namespace beamview {

// Not built yet.
void saverun() {}

}  // namespace beamview
