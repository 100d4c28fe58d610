// A page of one to four ellipse frames, the newest selection first: in the
// window, or as the PostScript twin's page in KELVA.PS.
#pragma once

#include <array>
#include <cstdint>

#include "beamview/ellipses/ellipse_viewer_kinds.h"
#include "plotfiles/element_table_file.h"

namespace beamview {

struct EllipsePage {
  std::int32_t NNR = 1;                  // frames per page, 1 to 4
  std::array<std::int32_t, 4> NRJ = {};  // elements of the slots; 0: empty
};

// Draws the page in the window at the scale SCALX, SCALY with font SIZE;
// the first slot erases the window.
void draw_window_page(const EllipseViewer& viewer, const plotfiles::ElementTableFile& table,
                      const EllipsePage& page, float SCALX, float SCALY, std::int32_t SIZE);

// The PostScript twin: writes the page into KELVA.PS with the factors A and
// B, the window font IFONT and the colour flag ICOLOR (1 colour, 0 black).
void write_ellipse_page(const EllipseViewer& viewer, const plotfiles::ElementTableFile& table,
                        const EllipsePage& page, float A, float B, std::int32_t IFONT,
                        std::int32_t ICOLOR);

}  // namespace beamview
