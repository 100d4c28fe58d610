// The beam along the line: sigma matrix, centroid, transfer matrix from the
// start, second-order components and floor coordinates at every element end.
#pragma once

#include <array>
#include <vector>

#include "standin/beam_line.h"
#include "standin/optics.h"

namespace standin {

// Components Tijk Xj Xk of rows x, x', y, y', l at (i-1)*21 + k(k-1)/2 + j,
// in the units of the result files.
using SecondOrder = std::array<float, 105>;

struct ElementState {
  double z = 0;        // m at the element's end
  Matrix6 sigma{};     // SI
  Vector6 centroid{};  // SI
  Matrix6 transfer{};  // SI, from the beam card
  double roll = 0;     // accumulated roll, degrees
  SecondOrder second_order{};
  std::array<double, 3> floor{};  // X, Y, Z in m
  double theta = 0, phi = 0;      // direction of the beam axis, degrees
};

// One state per element of the line, in order.
std::vector<ElementState> propagate(const BeamLine& line);

// The value that a constraint asks for, in file units, at a state.
double achieved_value(const Constraint& constraint, const ElementState& state);

}  // namespace standin
