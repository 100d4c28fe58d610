// Magnet calibration: the coefficients that turn a quadrupole field into a
// coil current and a converter (DAC) value and back.
//
// All arithmetic is in 32-bit reals, step by step in a fixed order, so every
// program that converts gets the same DAC value for the same field.
#pragma once

#include <cstdint>

namespace calibration {

// The seven coefficients of one calibration entry.  The defaults are the
// calibration of an element without entry: the DAC value is the field in Gauss.
struct Calibration {
  float a0 = 0.0f;       // field offset, kG
  float a1 = 1.0f;       // field at jmax on the linear characteristic, kG
  float a2 = 0.0f;       // quadratic saturation coefficient, kG
  float a3 = 0.0f;       // cubic saturation coefficient, kG
  float j0 = 1000.0f;    // current above which saturation sets in, A
  float jmax = 1.0f;     // full-scale current, A
  float dmax = 1000.0f;  // DAC value at full-scale current, signed by polarity
};

// Nearest integer, halves away from zero, the half added in 32-bit reals;
// the most negative integer beyond the integer range or for not a number.
std::int32_t nint(float value);

// Field b (kG) to the DAC value `idac` and the signed coil current `amps` (A).
void getdac(float b, std::int32_t& idac, float& amps, const Calibration& c);

// DAC value `idac` to the field (kG) it produces.
float getfield(std::int32_t idac, const Calibration& c);

// getdac divides by a1 and jmax, getfield by dmax and jmax: an entry with
// one of them 0 has no conversion.
bool has_conversion(const Calibration& c);

}  // namespace calibration
