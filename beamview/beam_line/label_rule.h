// The spacing of the vertical labels along the beam line: labels keep at
// least 10 plot units apart.  The first collision of a run shares the
// shortfall with the label before, further ones push labels to the right,
// and after more than four successive collisions a label is dropped, as is
// every later one left of the last label placed.
#pragma once

#include <cstdint>

#include "beamview/beam_line/style.h"

namespace beamview {

class LabelRule {
 public:
  // One pass over a list; `offset` shifts each label left of its position
  // (3.5 plot units for magnet and slit labels, 4 for drift labels).  The
  // collision count `imal` goes on from the pass before.
  LabelRule(const Style& style, float offset, std::int32_t& imal);

  struct Placement {
    float x;     // device x; for a skipped label the x it would have had
    bool shown;  // false when the label is skipped
  };

  // The place of the label at plot position `p`.  `previous` is the x of
  // the list's entry before (null for the first), which the first
  // collision of a run moves left.
  Placement place(float p, float* previous);

 private:
  float scalx_;
  float scaly_;
  float offset_;
  std::int32_t& imal_;
  float rem_ = -10.0f;   // x of the label placed last
  float rem2_ = -10.0f;  // labels left of this are skipped
};

}  // namespace beamview
