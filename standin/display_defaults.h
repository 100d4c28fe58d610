// Display parameters suited to a run, for a working directory that has no
// FOR004.DAT yet: the whole line, scales that hold the envelopes and the
// magnet apertures, dispersion curves, labels and steerer markers.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "standin/beam_line.h"
#include "standin/propagation.h"

namespace standin {

std::vector<std::pair<std::string_view, float>> display_defaults(
    const BeamLine& line, const std::vector<ElementState>& states);

}  // namespace standin
