// The beam-line picture: drawn into the window by the command loop and
// onto the PostScript page by displaps.  The drawing keeps its own values
// from one drawing to the next (pen direction, label collisions, slit
// sections met, the curves last read); the window and the page keep theirs
// apart.
#pragma once

#include <cstdint>
#include <string_view>

#include "beamview/second_order/second_order_codes.h"
#include "beamview/shared/window_scale.h"

namespace beamview {

// The main display: erase, colour 1, the beam-line plot, then the
// second-order plot of `codes` when given, else the envelope curves of
// FOR007.DAT and its kept runs; ends with the pen at (0, 0) in colour 1.
// False when the figure ended before the curves or the second-order plot,
// its header line of FOR009.DAT or the first record of FOR010.DAT being
// unreadable.
bool draw_main_display(const WindowScale& scale, const SecondOrderCodes* codes);

// The z range of the last drawing in the window, in metres.
struct ZRange {
  float zmin = 0.0f;
  float zmax = 0.0f;
};
ZRange last_z_range();

// The new-run overlay: before the outside run, the curves last read are
// drawn again in colour 1 (nothing when none were read); after it,
// FOR007.DAT alone in colour 2 (nothing when it cannot be opened).  Both
// end with the pen at (0, 0) in colour 1.
void repaint_last_curves(const WindowScale& scale);
void draw_new_run(const WindowScale& scale);

// Closes the second-order file and the plot files, which the drawings
// leave open; the next drawing reads them from their start.
void close_plot_files();

// A printed copy of the main display: what its page holds and the command
// that prints it.
struct PrintJob {
  std::int32_t icolor = 0;              // 1: colour page, 0: black and white
  std::int32_t igauss = 0;              // with the field table
  std::int32_t idac = 0;                // with the converter-value table
  std::string_view print_command = {};  // one of the print commands
};

// The PostScript copy of the job into KELVA.PS: the beam-line plot with
// the curves (secord 0) or the second-order plot, and with the job's idac
// or igauss the side table of converter values or fields.
void displaps(std::int32_t secord, const SecondOrderCodes& inf, const PrintJob& job);

}  // namespace beamview
