/*
 * Toggles the pen direction flag and turns it into the first, last and step of one pass over a
 * list.
 */
#include "beamview/beam_line/pen_direction.h"

namespace beamview {

void reverse(std::int32_t& l) {
  l = l == 0 ? 1 : 0;
}

void logic(std::int32_t l, std::int32_t n, std::int32_t k, std::int32_t& i1, std::int32_t& i2,
           std::int32_t& i3) {
  if (l != 0) {
    i1 = 1;
    // For example, with n = 10 and k = 2 the forward pass runs 1 to 9 by 2.
    i2 = n - k + 1;
    i3 = k;
  } else {
    i1 = n;
    i2 = k;
    i3 = -k;
  }
}

}  // namespace beamview
