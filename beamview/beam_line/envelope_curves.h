// The envelope curves of a run over the beam-line plot: the x and y
// envelopes, dispersions and rays of FOR007.DAT, and of the kept runs
// FOR007.DAT.0 to FOR007.DAT.9, each run in an ink of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "beamview/beam_line/style.h"
#include "graphics/pen.h"
#include "plotfiles/envelope_curve_file.h"

namespace beamview {

// The samples a file may hold; a file that counts more is taken as cut
// after the first of them.
inline constexpr std::int32_t kCurveCapacity = 401;

// One file's curves, in plot units.
struct EnvelopeCurves {
  plotfiles::EnvelopeFlagRecord flags;
  std::vector<plotfiles::EnvelopeSample> samples;
};

// Reads a curve file through unit 7; false when it cannot be opened.  A
// file that opens but cannot be read ends the program by the fatal path.
bool read_envelope_curves(std::string_view name, EnvelopeCurves& curves);

// Draws one file's curves in the ink already set, at the style's scale.
void draw_envelope_curves(graphics::Pen& pen, const Style& style, const EnvelopeCurves& curves,
                          std::int32_t& ltr);

// The current run and its kept runs, up to the first file that is absent;
// gives the curves of the last file read.
std::optional<EnvelopeCurves> draw_all_runs(graphics::Pen& pen, const Style& style,
                                            std::int32_t& ltr);

}  // namespace beamview
