// The scales of an ellipse frame: the full scale of an axis, its tick step,
// the window font for a drawing scale, and the sound form of the values that
// a frame is drawn from.
#pragma once

#include <cstdint>

namespace beamview {

// Plot units from a frame's centre to the end of each axis.
inline constexpr float kHalfAxis = 200.0f;

// The value at the end of an axis for a maximum: raised to the next tenth
// above it, plus 1.0E-5, and at least 0.1 (2.0 and 2.05 give 2.1).
float full_scale(float maximum);

// Plot units between ticks on an axis of that full scale: one unit of its
// leading digit, a fifth of it for a leading 1 and a half for 2 or 3
// (2.1 gives 47.62, 5.0 gives 40.0).
float tick_step(float scale);

// The window font 0 to 3 for a drawing scale: 5 S - 1 to the nearest
// integer (0.8 gives 3, 0.4 gives 1).
std::int32_t ifontsize(float S);

// A maximum as a frame takes it: its magnitude, not a number as 0, and at
// most 1.0E15, so that every derived value stays finite.
float sound_maximum(float maximum);
// A correlation as a frame takes it: within -1 to 1, not a number as 0, so
// that its arc sine and the emittance are defined.
float sound_correlation(float correlation);

}  // namespace beamview
