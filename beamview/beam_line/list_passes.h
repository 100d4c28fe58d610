// Passes over a list of entries 1..n in the pen direction, which turns
// after every pass, so that the pen travels back along the figure.
#pragma once

#include <cstdint>

#include "beamview/beam_line/pen_direction.h"

namespace beamview {

// One pass in steps of k: each(i) for the entry numbers logic gives.
template <class Each>
void list_pass(std::int32_t& ltr, std::int32_t n, std::int32_t k, Each each) {
  std::int32_t i1 = 0, i2 = 0, i3 = 0;
  logic(ltr, n, k, i1, i2, i3);
  for (std::int32_t i = i1; i3 > 0 ? i <= i2 : i >= i2; i += i3) each(i, i3);
  reverse(ltr);
}

// How an entry of a label list is drawn: its column of characters from the
// top down, or, for the second entry of a pair, from the bottom up.
enum class Column { kDown, kUp };

// One pass that takes the entries two at a time: entry i drawn downwards,
// then the entry after it in the pass drawn upwards, when there is one.
template <class Draw>
void pair_pass(std::int32_t& ltr, std::int32_t n, Draw draw) {
  std::int32_t i1 = 0, i2 = 0, i3 = 0;
  logic(ltr, n, 1, i1, i2, i3);
  for (std::int32_t i = i1; i3 > 0 ? i <= i2 : i >= i2; i += 2 * i3) {
    draw(i, Column::kDown);
    const std::int32_t next = i + i3;
    if (next >= 1 && next <= n) draw(next, Column::kUp);
  }
  reverse(ltr);
}

}  // namespace beamview
