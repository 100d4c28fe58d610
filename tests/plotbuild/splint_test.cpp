// Hermite interpolation: evaluation, derivatives, the interval rule and the
// two slope rules.
#include "plotbuild/splint.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using plotbuild::Derivatives;
using plotbuild::splini1;
using plotbuild::splini2;
using plotbuild::splint;

TEST(Splint, CubicBetweenTwoNodes) {
  const float X[] = {0.0F, 1.0F};
  const float Y[] = {0.0F, 1.0F};
  const float flat[] = {0.0F, 0.0F};
  Derivatives der{};
  EXPECT_EQ(splint(1, 2, X, Y, flat, 0.5F, der), 0.5F);
  EXPECT_EQ(der[0], 1.5F);
  EXPECT_EQ(splint(0, 2, X, Y, flat, 0.25F, der), 0.15625F);

  // End slopes of 1 reproduce the line y = x exactly, with zero second and third derivatives.
  const float unit[] = {1.0F, 1.0F};
  for (float xx : {0.0F, 0.125F, 0.5F, 0.75F, 1.0F}) {
    EXPECT_EQ(splint(3, 2, X, Y, unit, xx, der), xx);
    EXPECT_EQ(der[0], 1.0F);
    EXPECT_EQ(der[1], 0.0F);
    EXPECT_EQ(der[2], 0.0F);
  }
}

TEST(Splint, NodesAndEnds) {
  const float X[] = {0.0F, 1.0F, 2.0F, 4.0F, 5.0F};
  const float Y[] = {1.0F, 3.0F, -2.0F, 7.0F, 4.0F};
  const float YA[] = {0.5F, -1.0F, 2.0F, 0.25F, 3.0F};
  Derivatives der{};
  // 2.0 is the first node the bisection meets: its interval starts there.
  EXPECT_EQ(splint(1, 5, X, Y, YA, 2.0F, der), -2.0F);
  EXPECT_EQ(der[0], 2.0F);
  // At the last node the value and the first derivative are that node's Y and YA, 4 and 3.
  EXPECT_EQ(splint(1, 5, X, Y, YA, 5.0F, der), 4.0F);
  EXPECT_EQ(der[0], 3.0F);
  EXPECT_EQ(splint(0, 5, X, Y, YA, 0.0F, der), 1.0F);

  // Preset derivatives show that a point just outside either end returns 0 and leaves der
  // untouched.
  der = {7.0F, 8.0F, 9.0F};
  EXPECT_EQ(splint(3, 5, X, Y, YA, -0.001F, der), 0.0F);
  EXPECT_EQ(splint(3, 5, X, Y, YA, 5.001F, der), 0.0F);
  EXPECT_EQ(der, (Derivatives{7.0F, 8.0F, 9.0F}));
}

TEST(Splint, SingleAndNoNode) {
  const float X[] = {2.0F};
  const float Y[] = {6.5F};
  const float YA[] = {1.0F};
  Derivatives der{7.0F, 8.0F, 9.0F};
  // A single node returns its value for any x and zeros only the two derivatives asked for. With
  // no node the result is 0 and der keeps its values.
  EXPECT_EQ(splint(2, 1, X, Y, YA, 100.0F, der), 6.5F);
  EXPECT_EQ(der, (Derivatives{0.0F, 0.0F, 9.0F}));
  der = {7.0F, 8.0F, 9.0F};
  EXPECT_EQ(splint(3, 0, X, Y, YA, 2.0F, der), 0.0F);
  EXPECT_EQ(der, (Derivatives{7.0F, 8.0F, 9.0F}));
}

TEST(Splint, MoreThanThreeDerivativesActAsThree) {
  const float X[] = {0.0F, 2.0F};
  const float Y[] = {1.0F, -1.0F};
  const float YA[] = {0.5F, 2.0F};
  Derivatives three{};
  Derivatives five{};
  // Asking for five derivatives fills the same three as asking for three, and the third is
  // actually computed rather than left at zero.
  EXPECT_EQ(splint(3, 2, X, Y, YA, 0.75F, three), splint(5, 2, X, Y, YA, 0.75F, five));
  EXPECT_EQ(three, five);
  EXPECT_NE(five[2], 0.0F);
}

TEST(Splini1, ParabolaSlopesAreExactForAParabola) {
  const float X[] = {0.0F, 1.0F, 2.0F, 3.0F};
  const float Y[] = {0.0F, 1.0F, 4.0F, 9.0F};
  float YA[4] = {};
  Derivatives der{};
  // For y = x² the parabola slopes equal 2x at every node, so the interpolant is exact: 1.5² =
  // 2.25, with slope 3.
  EXPECT_EQ(splini1(1, 4, X, Y, YA, 1.5F, der), 2.25F);
  EXPECT_EQ(std::vector<float>(YA, YA + 4), (std::vector<float>{0.0F, 2.0F, 4.0F, 6.0F}));
  EXPECT_EQ(der[0], 3.0F);
}

TEST(Splini1, OneAndTwoNodes) {
  const float X[] = {1.0F, 3.0F};
  const float Y[] = {2.0F, 6.0F};
  float YA[2] = {5.0F, 5.0F};
  Derivatives der{};
  // One node gets slope 0 and gives its own value at any x. Two nodes both get the chord slope (6
  // − 2)/(3 − 1) = 2, which gives 4 at x = 2.
  EXPECT_EQ(splini1(0, 1, X, Y, YA, 9.0F, der), 2.0F);
  EXPECT_EQ(YA[0], 0.0F);
  EXPECT_EQ(splini1(0, 2, X, Y, YA, 2.0F, der), 4.0F);
  EXPECT_EQ(YA[0], 2.0F);
  EXPECT_EQ(YA[1], 2.0F);
}

TEST(Splini2, CollinearPointsTakeTheirCommonSlope) {
  const float X[] = {0.0F, 1.0F, 3.0F, 4.0F, 6.0F, 7.0F};
  const float Y[] = {1.0F, 3.0F, 7.0F, 9.0F, 13.0F, 15.0F};
  float YA[6] = {};
  Derivatives der{};
  // Every chord slope is 2, so each node slope is 2, and x = 5 gives 1 + 2·5 = 11.
  EXPECT_EQ(splini2(1, 6, X, Y, YA, 5.0F, der), 11.0F);
  for (float slope : YA) EXPECT_EQ(slope, 2.0F);
  EXPECT_EQ(der[0], 2.0F);
}

TEST(Splini2, WeightsFavourTheSmootherSide) {
  // Chord slopes 0, 0, 1, 1, 1: the corner node takes the mean of its two
  // sides, its neighbours the slope of their straight side.
  const float X[] = {0.0F, 1.0F, 2.0F, 3.0F, 4.0F, 5.0F};
  const float Y[] = {0.0F, 0.0F, 0.0F, 1.0F, 2.0F, 3.0F};
  float YA[6] = {};
  Derivatives der{};
  splini2(0, 6, X, Y, YA, 0.0F, der);
  EXPECT_EQ(std::vector<float>(YA, YA + 6),
            (std::vector<float>{0.0F, 0.0F, 0.5F, 1.0F, 1.0F, 1.0F}));
  // Three nodes fall back to the parabolas.
  const float Y3[] = {0.0F, 1.0F, 4.0F};
  float YA3[3] = {};
  // For y = x² at 0, 1 and 2 the slopes come out as 0, 2 and 4, the same as splini1 gives.
  splini2(0, 3, X, Y3, YA3, 0.0F, der);
  EXPECT_EQ(std::vector<float>(YA3, YA3 + 3), (std::vector<float>{0.0F, 2.0F, 4.0F}));
}

}  // namespace
