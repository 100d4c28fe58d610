// The second-order plot: chosen second-order components along the beam line
// for the current run and its kept runs, in the window (dtmw) and on the
// PostScript page (dtmps).
#pragma once

#include <cstdint>

#include "beamview/second_order/second_order_codes.h"
#include "graphics/pen.h"

namespace beamview {

// Draws in window pixels with the window's pen, WX and WY window pixels per
// plot unit; `ltr` is the caller's pen direction flag.
void dtmw(graphics::Pen& window, const SecondOrderCodes& inf, float zmin, float zmax,
          std::int32_t iyueb, std::int32_t& ltr, float WX, float WY);
// Draws on the open page in plot units, which the page scales; the page
// was opened with its colour flag.
void dtmps(graphics::Pen& page, const SecondOrderCodes& inf, float zmin, float zmax,
           std::int32_t iyueb, std::int32_t& ltr);

}  // namespace beamview
