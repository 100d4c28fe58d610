// The envelope curves: node slopes, the 400-point sampling into FOR007.DAT
// and the interpolation accuracy check.
#pragma once

#include "plotbuild/build_run.h"

namespace plotbuild {

// FAC, the node slopes, and D, DY, CX, SX, CY, SY rescaled in place.
void prepare_slopes(BuildRun& run);

void write_envelope_curves(const BuildRun& run);

// Messages on standard output for drifts whose interpolated envelope misses
// the beam waist; only when RAUM is 0, IENV is set and MOD is nonzero.
void check_interpolation(const BuildRun& run);

}  // namespace plotbuild
