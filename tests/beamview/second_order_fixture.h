// Second-order files (FOR000.DAT and its kept runs) for the second-order
// plot's tests, and the codes as the command loop builds them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "beamview/second_order/second_order_codes.h"

namespace beamview_test {

// An element with the components named by their codes ijk (j <= k).
struct Element {
  float z = 0.0f;
  std::vector<std::pair<int, float>> components;
  float totrot = 0.0f;
  std::int32_t itype = 3;
};

void write_second_order_file(const std::string& path, const std::vector<Element>& elements);

// The codes as the command loop builds them from these arguments 2 to 5.
beamview::SecondOrderCodes codes(const std::vector<std::string_view>& arguments);

}  // namespace beamview_test
