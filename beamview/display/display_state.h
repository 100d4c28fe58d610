// What the main display keeps for the whole process.
#pragma once

#include <cstdint>

#include "beamview/second_order/second_order_codes.h"
#include "beamview/shared/window_scale.h"

namespace beamview {

struct DisplayState {
  WindowScale scale;
  // 1 once the "2ND" mode has drawn the second-order plot; the printed
  // copies then draw it too.
  std::int32_t secord = 0;
  // The second-order codes of the command line (zero bytes without "2ND").
  SecondOrderCodes inf;
};

}  // namespace beamview
