// The six components of largest magnitude in one row of a matrix record.
#pragma once

#include <array>

#include "plotfiles/second_order_file.h"

namespace secordtab {

struct Pick {
  float value = 0;
  int position = 0;  // 1..21 within the row
};

struct RowPicks {
  std::array<Pick, 6> picks;
  int count = 0;  // picks with a nonzero value; they come first
};

// Each pick takes the value of largest magnitude left in the row, the larger
// position winning among equal magnitudes, and clears it for the next pick.
RowPicks pick_largest(std::array<float, plotfiles::kRowComponents> row);

}  // namespace secordtab
