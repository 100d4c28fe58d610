// The label spacing rule on its own: a pass over a list of positions, with
// the distances along the beam line taken in the device's y scale.
#include "beamview/beam_line/label_rule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using beamview::LabelRule;

struct Placed {
  float x;
  bool shown;
  bool operator==(const Placed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& p) {
  return out << "{" << p.x << (p.shown ? " shown}" : " skipped}");
}

// Places the positions as one list, the way the drift markers keep every
// entry, and gives each entry's final x.
std::vector<Placed> pass(float scalx, float scaly, float offset, std::int32_t& imal,
                         const std::vector<float>& positions) {
  beamview::Style style = beamview::paper_style();
  style.scalx = scalx;
  style.scaly = scaly;
  LabelRule rule(style, offset, imal);
  std::vector<Placed> list;
  for (float p : positions) {
    const LabelRule::Placement place = rule.place(p, list.empty() ? nullptr : &list.back().x);
    list.push_back({place.x, place.shown});
  }
  return list;
}

TEST(LabelRule, SharesTheFirstCollisionPushesFurtherOnesAndDropsAfterFour) {
  std::int32_t imal = 0;
  EXPECT_EQ(pass(1.0f, 1.0f, 3.5f, imal, {100, 102, 104, 106, 108, 110, 112, 200}),
            (std::vector<Placed>{{92.5f, true},
                                 {102.5f, true},
                                 {112.5f, true},
                                 {122.5f, true},
                                 {132.5f, true},
                                 {106.5f, false},
                                 {108.5f, false},
                                 {196.5f, true}}));
  EXPECT_EQ(imal, 0);
}

TEST(LabelRule, DistancesFollowTheYScaleAndTheLeftEdgeHoldsLabels) {
  std::int32_t imal = 0;
  // x = p - 4 * 0.5; labels keep 5 apart; the first collision moves the
  // label before by 2.5 - 3 / 2.
  EXPECT_EQ(pass(1.0f, 0.5f, 4.0f, imal, {0, 100, 103}),
            (std::vector<Placed>{{2.0f, true}, {97.0f, true}, {102.0f, true}}));
  EXPECT_EQ(imal, 1);
  // The count goes on into the next pass, so its fourth collision already
  // drops a label (here, with 20 units apart, every label collides).
  EXPECT_EQ(pass(1.0f, 2.0f, 4.0f, imal, {5, 6, 7, 8}),
            (std::vector<Placed>{{10.0f, true}, {30.0f, true}, {50.0f, true}, {2.0f, false}}));
  EXPECT_EQ(imal, 0);
}

}  // namespace
