// Successive passes run in opposite directions over the same entries.
#include "beamview/pen_direction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using beamview::logic;
using beamview::reverse;

std::vector<int> pass(std::int32_t& ltr, int n, int k) {
  std::int32_t i1 = 0, i2 = 0, i3 = 0;
  logic(ltr, n, k, i1, i2, i3);
  std::vector<int> visited;
  for (int i = i1; i3 > 0 ? i <= i2 : i >= i2; i += i3) visited.push_back(i);
  reverse(ltr);
  return visited;
}

TEST(PenDirection, PassesAlternate) {
  std::int32_t ltr = 0;
  EXPECT_EQ(pass(ltr, 5, 1), (std::vector<int>{5, 4, 3, 2, 1}));
  EXPECT_EQ(pass(ltr, 5, 1), (std::vector<int>{1, 2, 3, 4, 5}));
  // Steps of two, as the dashed curves take them.
  EXPECT_EQ(pass(ltr, 5, 2), (std::vector<int>{5, 3}));
  EXPECT_EQ(pass(ltr, 5, 2), (std::vector<int>{1, 3}));
  EXPECT_EQ(pass(ltr, 0, 1), std::vector<int>{});
  std::int32_t other = 7;
  reverse(other);
  EXPECT_EQ(other, 0);
}

}  // namespace
