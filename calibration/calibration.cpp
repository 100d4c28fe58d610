#include "calibration/calibration.h"

#include <cmath>
#include <cstdint>

namespace calibration {
namespace {

constexpr int kMaxNewtonSteps = 100;
constexpr float kFieldTolerance = 1.0e-4f;

}  // namespace

std::int32_t nint(float value) {
  const float shifted = value >= 0.0f ? value + 0.5f : value - 0.5f;
  // Beyond the integer range, or not a number, the conversion gives the most
  // negative integer, as the hardware does.
  if (!(shifted > -2147483904.0f && shifted < 2147483648.0f)) return INT32_MIN;
  return static_cast<std::int32_t>(shifted);
}

void getdac(float b, std::int32_t& idac, float& amps, const Calibration& c) {
  const float bv = std::fabs(b);
  const float s = b >= 0.0f ? 1.0f : -1.0f;
  const float s2 = c.dmax >= 0.0f ? 1.0f : -1.0f;
  amps = (bv - c.a0 * s) * c.jmax / c.a1;
  if (amps > c.j0 && c.jmax > c.j0) {
    // Newton steps on the saturated characteristic; the test is on the signed
    // residual, so an overshooting step ends the iteration.
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
      const float x = (amps - c.j0) / (c.jmax - c.j0);
      const float modelled =
          c.a0 * s + amps * (c.a1 / c.jmax) + c.a2 * (x * x) + c.a3 * (x * x * x);
      const float db = bv - modelled;
      if (db < kFieldTolerance) break;
      const float slope = (2.0f * c.a2 + 3.0f * c.a3 * x) * x / (c.jmax - c.j0) + c.a1 / c.jmax;
      amps = amps + db / slope;
    }
  }
  amps = s * s2 * amps;
  idac = nint(std::fabs(c.dmax) * amps / c.jmax);
}

float getfield(std::int32_t idac, const Calibration& c) {
  const float a = std::fabs(static_cast<float>(idac)) / std::fabs(c.dmax) * c.jmax;
  float f = c.a0 + (a / c.jmax) * c.a1;
  if (c.j0 < a && a <= c.jmax) {
    const float x = (a - c.j0) / (c.jmax - c.j0);
    f = f + (c.a3 * x + c.a2) * x * x;
  }
  const float s = idac < 0 ? -1.0f : 1.0f;
  const float s2 = c.dmax < 0.0f ? -1.0f : 1.0f;
  return f * s * s2;
}

bool has_conversion(const Calibration& c) {
  return c.a1 != 0.0f && c.jmax != 0.0f && c.dmax != 0.0f;
}

}  // namespace calibration
