/*
 * Converts each label's plot position to device x and keeps it at least 10 scaly from the last
 * placed label, counting successive collisions in the caller's imal.
 */
#include "beamview/beam_line/label_rule.h"

#include <algorithm>

namespace beamview {

LabelRule::LabelRule(const Style& style, float offset, std::int32_t& imal)
    : scalx_(style.scalx), scaly_(style.scaly), offset_(offset), imal_(imal) {}

LabelRule::Placement LabelRule::place(float p, float* previous) {
  float x = std::max(2.0f * scalx_, p * scalx_ - offset_ * scaly_);
  if (x < rem2_) return {x, false};
  if (x - rem_ < 10.0f * scaly_) {
    ++imal_;
    if (imal_ > 4) {
      imal_ = 0;
      rem2_ = rem_;
      return {x, false};
    }
    if (imal_ == 1 && previous != nullptr) {
      *previous = *previous - (5.0f * scaly_ - (x - rem_) / 2.0f);
      rem_ = *previous;
    }
    x = rem_ + 10.0f * scaly_;
  } else {
    imal_ = 0;
  }
  rem_ = x;
  return {x, true};
}

}  // namespace beamview
