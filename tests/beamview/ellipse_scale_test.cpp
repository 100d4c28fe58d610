// Full scales, tick steps, the window font and the sound values of a frame.
#include "beamview/ellipses/ellipse_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace beamview;

TEST(EllipseScale, FullScaleIsTheNextTenthAbove) {
  struct Case {
    float maximum;
    float scale;
  };
  const Case cases[] = {
      {2.0f, 2.10001f}, {2.05f, 2.10001f}, {2.1f, 2.20001f},
      {0.0f, 0.10001f}, {0.04f, 0.10001f}, {-0.5f, 0.1f},
      {0.1f, 0.20001f}, {4.9f, 5.00001f},  {999.9f, 1000.00001f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(full_scale(c.maximum), c.scale) << c.maximum;
  // Far beyond what an integer holds, still a defined value.
  EXPECT_FLOAT_EQ(full_scale(1.0e15f), 1.0e15f);
}

TEST(EllipseScale, TickStepMarksTheLeadingDigit) {
  struct Case {
    float scale;
    float step;
  };
  const Case cases[] = {
      {2.10001f, 47.619f},  {0.10001f, 39.996f}, {5.00001f, 40.0f},
      {12.10001f, 33.058f}, {3.5f, 28.571f},     {0.7f, 28.571f},
  };
  for (const Case& c : cases) EXPECT_NEAR(tick_step(c.scale), c.step, 0.001f) << c.scale;
}

TEST(EllipseScale, WindowFontFollowsTheScale) {
  EXPECT_EQ(ifontsize(0.8f), 3);
  EXPECT_EQ(ifontsize(0.4f), 1);
  EXPECT_EQ(ifontsize(1.0f), 3);  // 4 is beyond the fonts
  EXPECT_EQ(ifontsize(0.1f), 0);  // -0.5 rounds away from zero, to -1
  EXPECT_EQ(ifontsize(0.3f), 1);  // 0.5 rounds up
  EXPECT_EQ(ifontsize(0.5f), 2);
}

TEST(EllipseScale, SoundValues) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(sound_maximum(-2.0f), 2.0f);
  EXPECT_EQ(sound_maximum(nan), 0.0f);
  EXPECT_EQ(sound_maximum(inf), 1.0e15f);
  EXPECT_EQ(sound_maximum(0.25f), 0.25f);
  EXPECT_EQ(sound_correlation(1.5f), 1.0f);
  EXPECT_EQ(sound_correlation(-3.0f), -1.0f);
  EXPECT_EQ(sound_correlation(nan), 0.0f);
  EXPECT_EQ(sound_correlation(-0.25f), -0.25f);
}

}  // namespace
