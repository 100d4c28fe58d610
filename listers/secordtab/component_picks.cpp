/*
 * Finds the six entries of largest magnitude by six repeated maximum searches over a row taken by
 * value, so zeroing each chosen entry leaves the caller's array untouched.
 */
#include "listers/secordtab/component_picks.h"

#include <cmath>

namespace secordtab {

RowPicks pick_largest(std::array<float, plotfiles::kRowComponents> row) {
  RowPicks result;
  for (Pick& pick : result.picks) {
    float best = 0;
    int best_n = 1;
    for (int n = 1; n <= plotfiles::kRowComponents; ++n) {
      const float magnitude = std::fabs(row[static_cast<std::size_t>(n - 1)]);
      // With `>=`, a later position wins a tie. Once only zeros are left, `best_n` ends at the
      // last position, and the pick is zero and not counted.
      if (magnitude >= best) {
        best = magnitude;
        best_n = n;
      }
    }
    pick = {row[static_cast<std::size_t>(best_n - 1)], best_n};
    row[static_cast<std::size_t>(best_n - 1)] = 0;
    if (pick.value != 0) ++result.count;
  }
  return result;
}

}  // namespace secordtab
