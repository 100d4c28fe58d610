// The lines of the floor-coordinate file FOR029.DAT: a heading, then one
// line per element with its position and the direction of the beam axis.
#pragma once

#include <vector>

#include "common/record.h"
#include "standin/beam_line.h"
#include "standin/propagation.h"

namespace standin {

std::vector<rec::Text<100>> floor_lines(const BeamLine& line,
                                        const std::vector<ElementState>& states);

}  // namespace standin
