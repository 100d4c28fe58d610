// The DAC value typed at the element inspector's prompt.
#pragma once

#include <cstdint>
#include <optional>

#include "common/record.h"

namespace beamview {

using DacAnswer = rec::Text<20>;

// The integer in the first characters: up to the first blank among
// characters 2-6, or characters 1-6 when none of them is blank; the rest is
// ignored.  Nothing for an answer that begins with a blank (the empty one
// too) or that holds no integer there (a decimal point, letters, a mouse
// answer, "CONTROL_Z").
std::optional<std::int32_t> dac_answer(const DacAnswer& answer);

}  // namespace beamview
