/*
 * Computes axis full scales and tick steps, maps a drawing scale to a window font, and bounds raw
 * maxima and correlations.
 */
#include "beamview/ellipses/ellipse_scale.h"

#include <algorithm>
#include <cmath>

namespace beamview {
namespace {

constexpr float kLargestMaximum = 1.0e15f;

}  // namespace

float full_scale(float maximum) {
  // std::trunc is INT for every value a 32-bit integer holds, and stays
  // defined beyond.
  const float scale = std::trunc(maximum * 10.0f + 1.001f) / 10.0f + 1.0e-5f;
  // A negative maximum such as -0.5 gives trunc(-3.999) / 10 = -0.3 and is raised to 0.1, while 0
  // gives 0.10001.
  return scale < 0.1f ? 0.1f : scale;
}

float tick_step(float scale) {
  float x = scale;
  // Ten passes bring x into 1 to 10 for any scale within ten decades of it.
  for (int i = 0; i < 10; ++i) {
    if (x < 1.0f) x *= 10.0f;
    if (x > 10.0f) x /= 10.0f;
  }
  float step = kHalfAxis / x;
  const float digit = std::trunc(x);
  if (digit == 1.0f) {
    step /= 5.0f;
  } else if (digit == 2.0f || digit == 3.0f) {
    step /= 2.0f;
  }
  return step;
}

std::int32_t ifontsize(float S) {
  const float size = std::round(5.0f * S - 1.0f);
  return static_cast<std::int32_t>(std::clamp(size, 0.0f, 3.0f));
}

float sound_maximum(float maximum) {
  if (std::isnan(maximum)) return 0.0f;
  return std::min(std::fabs(maximum), kLargestMaximum);
}

float sound_correlation(float correlation) {
  if (std::isnan(correlation)) return 0.0f;
  return std::clamp(correlation, -1.0f, 1.0f);
}

}  // namespace beamview
