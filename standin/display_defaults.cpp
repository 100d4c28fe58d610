#include "standin/display_defaults.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

// The next multiple of five at or above v (at least 5).
float scale_above(double v) {
  return static_cast<float>(5 * std::max(1.0, std::ceil(v / 5)));
}

}  // namespace

std::vector<std::pair<std::string_view, float>> display_defaults(
    const BeamLine& line, const std::vector<ElementState>& states) {
  double x = 0, y = 0, aperture = 0;
  for (std::size_t i = 0; i < states.size(); ++i) {
    x = std::max(x, std::sqrt(states[i].sigma[0][0]) * kFileUnits[0]);
    y = std::max(y, std::sqrt(states[i].sigma[2][2]) * kFileUnits[2]);
    const int type = line.elements[i].type;
    if (type == 5 || type == 18)
      aperture = std::max(aperture, std::fabs(double{line.elements[i].xda[2]}));
  }
  // The plot's scale is a fifth wider than the largest envelope or aperture.
  const float xmpl = scale_above(1.2 * std::max(x, aperture));
  const float ympl = scale_above(1.2 * std::max(y, aperture));
  return {{"ZMIN", 0.0F},   {"ZMAX", static_cast<float>(std::ceil(states.back().z))},
          {"XMPL", xmpl},   {"YMPL", ympl},
          {"APFAC", 1.0F},  {"SPEZ", 1.0F},
          {"SPEZ2", 1.0F},  {"DISP", 1.0F},
          {"YDISP", 0.0F},  {"RAX", 0.0F},
          {"RAY", 0.0F},    {"MEASX", 1.0F},
          {"MEASY", 1.0F},  {"MEASD", 0.0F},
          {"CSX", 0.0F},    {"CSY", 0.0F},
          {"YTIT", 730.0F}, {"STEER", 1.0F}};
}

}  // namespace standin
