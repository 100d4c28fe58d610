#include "calibration/calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace calibration {
namespace {

struct DacCase {
  const char* what;
  float b;
  Calibration c;
  std::int32_t idac;
  float amps;
};

// A linear entry: a2 = a3 = 0 and j0 >= jmax, so no Newton step is made.
constexpr Calibration kLinear{0.1f, 10.0f, 0.0f, 0.0f, 300.0f, 200.0f, 4000.0f};
constexpr Calibration kLinearReversed{0.1f, 10.0f, 0.0f, 0.0f, 300.0f, 200.0f, -4000.0f};

TEST(Getdac, GivesCurrentAndDacValueInThirtyTwoBitSteps) {
  const DacCase cases[] = {
      {"default: field in Gauss", 1.2345f, Calibration{}, 1235, 1.2345f},
      {"default: small negative field rounds to 0", -0.0004f, Calibration{}, 0, -0.0004f},
      {"default: half away from zero", -0.0025f, Calibration{}, -3, -0.0025f},
      {"linear", 5.1f, kLinear, 2000, (5.1f - 0.1f) * 200.0f / 10.0f},
      {"linear, negative field", -5.1f, kLinear, -2080, -((5.1f + 0.1f) * 200.0f / 10.0f)},
      {"zero field counts as positive", 0.0f, kLinear, -40, -(0.1f * 200.0f / 10.0f)},
      {"negative dmax reverses both signs", 5.1f, kLinearReversed, -2000,
       -((5.1f - 0.1f) * 200.0f / 10.0f)},
  };
  for (const DacCase& t : cases) {
    std::int32_t idac = 12345;
    float amps = 0.0f;
    getdac(t.b, idac, amps, t.c);
    EXPECT_EQ(idac, t.idac) << t.what;
    EXPECT_EQ(amps, t.amps) << t.what;
  }
}

// Saturation above j0: a2 and a3 bend the characteristic.
constexpr Calibration kSaturating{0.05f, 8.0f, -0.6f, -0.2f, 100.0f, 200.0f, 10000.0f};

float modelled_field(float amps, const Calibration& c) {
  const float x = (amps - c.j0) / (c.jmax - c.j0);
  return c.a0 + amps * (c.a1 / c.jmax) + c.a2 * x * x + c.a3 * x * x * x;
}

TEST(Getdac, NewtonStepsReachTheSaturatedField) {
  std::int32_t idac = 0;
  float amps = 0.0f;
  getdac(7.0f, idac, amps, kSaturating);
  EXPECT_GT(amps, 175.0f);  // the linear current would be 173.75
  EXPECT_NEAR(modelled_field(amps, kSaturating), 7.0f, 1.0e-4f);
  EXPECT_EQ(idac, nint(10000.0f * amps / 200.0f));
  // Back to the field within the DAC rounding and the tolerance.
  EXPECT_NEAR(getfield(idac, kSaturating), 7.0f, 2.0e-3f);
}

// Exact results of the 32-bit steps in their order (worked out step by step
// with every operation rounded to 32 bits).  With positive a2 and a3 the
// modelled field at the linear current already exceeds |b|: the signed
// residual is negative and no step is made.
TEST(Getdac, SaturatedCurrentsToTheLastBit) {
  constexpr Calibration kRising{0.05f, 8.0f, 0.6f, 0.2f, 100.0f, 200.0f, 10000.0f};
  constexpr Calibration kSaturatingReversed{0.05f, 8.0f, -0.6f, -0.2f, 100.0f, 200.0f, -10000.0f};
  const DacCase cases[] = {
      {"two Newton steps", 7.0f, kSaturating, 9463, 0x1.7a807ap+7f},
      {"beyond jmax", 8.0f, kSaturating, 12360, 0x1.ee64cep+7f},
      {"negative field, negative dmax", -7.0f, kSaturatingReversed, 9671, 0x1.82d4d6p+7f},
      {"overshoot at once: the linear current", 7.0f, kRising, 8688, 173.75f},
  };
  for (const DacCase& t : cases) {
    std::int32_t idac = 0;
    float amps = 0.0f;
    getdac(t.b, idac, amps, t.c);
    EXPECT_EQ(idac, t.idac) << t.what;
    EXPECT_EQ(amps, t.amps) << t.what;
  }
}

TEST(Getdac, CurrentBeyondJmaxKeepsTheSaturationTerms) {
  std::int32_t idac = 0;
  float amps = 0.0f;
  getdac(8.0f, idac, amps, kSaturating);
  EXPECT_GT(amps, 200.0f);
  EXPECT_NEAR(modelled_field(amps, kSaturating), 8.0f, 1.0e-4f);
  // getfield drops them above |dmax|: the plain linear field comes back.
  const float a = std::fabs(static_cast<float>(idac)) / 10000.0f * 200.0f;
  EXPECT_EQ(getfield(idac, kSaturating), 0.05f + (a / 200.0f) * 8.0f);
}

struct FieldCase {
  const char* what;
  std::int32_t idac;
  Calibration c;
  float field;
};

TEST(Getfield, GivesTheFieldOfADacValue) {
  const FieldCase cases[] = {
      {"default", 1235, Calibration{}, 1.235f},
      {"default, negative", -1235, Calibration{}, -1.235f},
      {"linear: the sign multiplies the offset too", -100, kLinear,
       -(0.1f + 5.0f / 200.0f * 10.0f)},
      {"negative dmax", 100, kLinearReversed, -(0.1f + 5.0f / 200.0f * 10.0f)},
      {"saturated at jmax", 10000, kSaturating, 0.05f + 8.0f + (-0.2f * 1.0f - 0.6f)},
  };
  for (const FieldCase& t : cases) EXPECT_EQ(getfield(t.idac, t.c), t.field) << t.what;
}

TEST(Getfield, NegativeFieldWithOffsetDiffersByTwiceTheOffset) {
  std::int32_t idac = 0;
  float amps = 0.0f;
  getdac(-5.1f, idac, amps, kLinear);
  EXPECT_NEAR(getfield(idac, kLinear), -5.1f - 2 * 0.1f, 1.0e-4f);
}

TEST(Nint, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(nint(2.5f), 3);
  EXPECT_EQ(nint(-2.5f), -3);
  EXPECT_EQ(nint(2.49f), 2);
  EXPECT_EQ(nint(-0.4f), 0);
  // Fields and coefficients from QUADS.CAL can give any real.
  EXPECT_EQ(nint(2147483520.0f), 2147483520);
  EXPECT_EQ(nint(-2147483648.0f), INT32_MIN);
  EXPECT_EQ(nint(3.0e9f), INT32_MIN);
  EXPECT_EQ(nint(-3.0e9f), INT32_MIN);
  EXPECT_EQ(nint(std::nanf("")), INT32_MIN);
}

}  // namespace
}  // namespace calibration
