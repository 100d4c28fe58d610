// The list passes: successive passes run in opposite directions over the
// same entries, and every pass turns the direction, an empty one too.
#include "beamview/beam_line/list_passes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using beamview::Column;

// Each pass of a list_pass sequence: its n and k, then the entries it
// visits and the step it hands them.
struct ListCase {
  std::int32_t n;
  std::int32_t k;
  std::vector<std::int32_t> entries;
  std::int32_t step;
};

TEST(ListPass, AlternatesFromBackwardAndTurnsOnEmptyLists) {
  const ListCase passes[] = {
      {5, 1, {5, 4, 3, 2, 1}, -1}, {5, 1, {1, 2, 3, 4, 5}, 1},
      {5, 2, {5, 3}, -2},  // steps of two, as the dashed curves take them
      {5, 2, {1, 3}, 2},           {0, 1, {}, 0},
      {3, 1, {1, 2, 3}, 1},
  };
  std::int32_t ltr = 0;
  for (const ListCase& c : passes) {
    std::vector<std::int32_t> entries;
    beamview::list_pass(ltr, c.n, c.k, [&](std::int32_t i, std::int32_t step) {
      entries.push_back(i);
      EXPECT_EQ(step, c.step) << "n " << c.n << " k " << c.k;
    });
    EXPECT_EQ(entries, c.entries) << "n " << c.n << " k " << c.k;
  }
  EXPECT_EQ(ltr, 0) << "six passes";
}

// Each pass of a pair_pass sequence: its n, then the entries it draws,
// "5v" downwards and "4^" upwards.
struct PairCase {
  std::int32_t n;
  std::vector<std::string> drawn;
};

TEST(PairPass, TakesEntriesTwoAtATimeTheSecondUpwards) {
  const PairCase passes[] = {
      {5, {"5v", "4^", "3v", "2^", "1v"}},
      {5, {"1v", "2^", "3v", "4^", "5v"}},
      {4, {"4v", "3^", "2v", "1^"}},
      {0, {}},
      {2, {"2v", "1^"}},
  };
  std::int32_t ltr = 0;
  for (const PairCase& c : passes) {
    std::vector<std::string> drawn;
    beamview::pair_pass(ltr, c.n, [&](std::int32_t i, Column order) {
      drawn.push_back(std::to_string(i) + (order == Column::kDown ? "v" : "^"));
    });
    EXPECT_EQ(drawn, c.drawn) << "n " << c.n;
  }
  EXPECT_EQ(ltr, 1) << "five passes";
}

// Any flag other than 0 counts as forward, and turns to 0.
TEST(PenDirection, NonzeroFlagTurnsToZero) {
  std::int32_t ltr = 7;
  std::vector<std::int32_t> entries;
  beamview::list_pass(ltr, 2, 1, [&](std::int32_t i, std::int32_t) { entries.push_back(i); });
  EXPECT_EQ(entries, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(ltr, 0);
}

}  // namespace
