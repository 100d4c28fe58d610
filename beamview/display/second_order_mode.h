// The "2ND" mode: the main display shows the second-order plot of the codes
// given as arguments 2 to 5 instead of the envelope curves.
#pragma once

#include <array>

#include "beamview/second_order/second_order_codes.h"
#include "beamview/shared/answer.h"

namespace beamview {

// True when argument 1 begins with "2ND" (case matters).
bool second_order_mode(const Answer& argument1);

// Codes of zero bytes only: what the display passes without "2ND".
SecondOrderCodes no_second_order_codes();

// Item j (1 to 4) holds a zero byte and then the first three characters of
// argument j + 1 (blanks for a missing one); the fifth item is zero bytes.
SecondOrderCodes second_order_codes(const std::array<rec::Text<3>, 4>& arguments);

// The same from the command line.
SecondOrderCodes second_order_codes_of_command_line();

}  // namespace beamview
