// The pen direction: successive passes over a list of points run in
// opposite directions, so that the pen travels back along the figure
// instead of returning to its start.  The figures run their passes through
// list_pass and pair_pass (list_passes.h).
#pragma once

#include <cstdint>

namespace beamview {

// 0 becomes 1, anything else 0.
void reverse(std::int32_t& l);

// The loop bounds of one pass over entries 1..n in steps of k: forward
// (1 to n-k+1 by k) when l is nonzero, backward (n to k by -k) when it is 0.
void logic(std::int32_t l, std::int32_t n, std::int32_t k, std::int32_t& i1, std::int32_t& i2,
           std::int32_t& i3);

}  // namespace beamview
