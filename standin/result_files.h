// The result files of a run, each written whole through the suite's own
// format definitions: the element records FOR002.DAT, the second-order data
// FOR000.DAT, the floor coordinates FOR029.DAT and, only where the working
// directory has none, the display parameters FOR004.DAT.
#pragma once

#include <vector>

#include "standin/beam_line.h"
#include "standin/propagation.h"

namespace standin {

// Without a plotted sequence (no "*PLOT*" marker) the file holds its header
// alone, as the computation leaves it.
void write_element_records(const BeamLine& line, const std::vector<ElementState>& states,
                           bool plotted);
void write_second_order(const BeamLine& line, const std::vector<ElementState>& states);
void write_floor_coordinates(const BeamLine& line, const std::vector<ElementState>& states);
// True when FOR004.DAT was missing and has been written.
bool write_display_parameters_if_absent(const BeamLine& line,
                                        const std::vector<ElementState>& states);

}  // namespace standin
