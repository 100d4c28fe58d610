// The codes of the second-order plot: which components Tijk to draw, read
// from the items that the command-line arguments filled.
#pragma once

#include <array>

#include "common/record.h"

namespace beamview {

// Four 4-character items; characters 2-4 of each hold a code ijk.
using SecondOrderCodes = rec::Text<20>;

inline constexpr int kMaxSecondOrderCodes = 4;

struct SecondOrderCode {
  int i = 0;              // coordinate row 1..5
  int j = 0;              // 1..k
  int k = 0;              // 1..6
  rec::Text<3> argument;  // the code as given, which the legend shows
};

struct AcceptedCodes {
  std::array<SecondOrderCode, kMaxSecondOrderCodes> code;
  int count = 0;
};

// Items in argument order: an item whose code has no digit in a place is
// skipped, so is one naming no component; 000 (or a missing argument) ends
// the list.  j and k are put in file order, j <= k.
AcceptedCodes accept_codes(const SecondOrderCodes& inf);

}  // namespace beamview
