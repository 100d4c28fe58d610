// The steps of the beam-line plot and what they share: the pen with its
// style and kept values, the display selection, and the capacities of the
// lists they hold.  Lists that a file would overfill keep their first
// entries and drop the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "beamview/beam_line/drawing_state.h"
#include "beamview/beam_line/list_passes.h"
#include "beamview/beam_line/style.h"
#include "common/record.h"
#include "graphics/plot_pen.h"

namespace beamview {

inline constexpr std::size_t kApertureCapacity = 1000;
inline constexpr std::size_t kSlitCapacity = 1000;
inline constexpr std::size_t kLabelCapacity = 200;
inline constexpr std::size_t kDriftCapacity = 200;
inline constexpr std::size_t kMeasurementCapacity = 100;

// The pen in plot units at the style's scale, the style, and the values
// the device's drawings keep.
struct Figure {
  graphics::PlotPen pen;
  const Style& style;
  DrawingState& state;
};

// What FOR009.DAT and FOR010.DAT select.
struct Selection {
  std::int32_t ispez = 0;   // header, labels and drift markers
  std::int32_t ilabs = 0;   // steerer markers
  std::int32_t ispez2 = 0;  // value characters

  bool header_and_labels() const { return ispez != 2 && ispez != 3; }
  bool drift_markers() const { return ispez != 0 && ispez != 2; }
};

// The characters of `text` one under the other at device x, character j
// (from 1) at plot y = base - 15 j, raised by lift[j - 1] when given; from
// the top down or from the bottom up.
void character_column(Figure& f, float x, std::string_view text, float base, Column order,
                      std::span<const float> lift = {});

// Connects a plot file for reading from its start; a missing file ends the
// program by the fatal path.
void open_plot_file(int unit, std::string_view name, rec::Form form);

void draw_frame(Figure& f);
void draw_axis(Figure& f, float zmin, float zmax);
// From FOR008.DAT; nothing when its first record cannot be read.
void draw_apertures_and_slits(Figure& f);
// The rest of FOR009.DAT.
void draw_magnet_and_slit_labels(Figure& f, const Selection& selection);
// From FOR010.DAT, whose first record has been read.
void draw_drift_markers(Figure& f, const Selection& selection);
void draw_steerer_markers(Figure& f, const Selection& selection);
// From FOR014.DAT.
void draw_measurement_markers(Figure& f);

}  // namespace beamview
