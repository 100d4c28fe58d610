// One row of the element table by the element's kind.
#pragma once

#include <string_view>

#include "common/record.h"

namespace elemlist {

// The kind of the total row after the elements.
inline constexpr std::string_view kLengthRow = "*LENGTH*  ";

struct ElementRow {
  rec::Text<10> titel;  // element kind
  rec::Text<4> lab;
  float leng = 0;
  float ap = 0;
  float b = 0;
  float xn = 0;
  float ang = 0;
};

struct RowUnits {
  rec::Text<2> dim1;  // z and lengths
  rec::Text<2> dim2;  // transverse sizes
  rec::Text<2> dim4;  // fields
  rec::Text<4> dim5;  // momentum
};

// Writes the row of one element on unit io, or the total row kLengthRow with
// `totleng`.  Adds the length to `totleng` for the kinds whose length
// counts, and 1 to the line count `j` for every row written.
void type1(int io, const ElementRow& row, const RowUnits& units, float& totleng, int& j);

}  // namespace elemlist
