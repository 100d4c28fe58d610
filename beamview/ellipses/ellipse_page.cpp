/*
 * Draws a page of up to four ellipse frames on either device through one shared routine. The
 * window version builds a window pen and the window style. The paper version builds a PostScript
 * pen with the fixed page factors and the paper style, then closes it. For each slot from 1 to
 * NNR, the shared routine places the frame by the viewer's slot centres and asks the viewer for
 * its content.
 */
#include "beamview/ellipses/ellipse_page.h"

#include "beamview/shared/print_copy.h"
#include "graphics/pen.h"

namespace beamview {
namespace {

// Where the twins place their pages and how they scale them.
constexpr float kPageXFactor = 0.64f;
constexpr float kPageYFactor = 0.63f;
constexpr float kPageXShift = 70.0f;
constexpr float kPageYShift = 40.0f;
constexpr float kPageTextSize = 11.0f;

void draw_page(graphics::Pen& pen, const EllipseStyle& style, const EllipseViewer& viewer,
               const plotfiles::ElementTableFile& table, const EllipsePage& page) {
  pen.line_width(style.line_width);
  pen.text_size(style.text_size);
  for (int slot = 1; slot <= page.NNR; ++slot) {
    const std::int32_t element = page.NRJ[static_cast<std::size_t>(slot - 1)];
    // A slot holding 0 draws nothing, and the erase depends on slot 1 holding an element, so with
    // slot 1 empty nothing is erased.
    if (element == 0) continue;
    if (slot == 1) pen.erase();
    draw_ellipse_frame(pen, style, frame_place(viewer.OFFX, slot, page.NNR),
                       viewer.frame(table, element, style));
  }
}

}  // namespace

void draw_window_page(const EllipseViewer& viewer, const plotfiles::ElementTableFile& table,
                      const EllipsePage& page, float SCALX, float SCALY, std::int32_t SIZE) {
  graphics::WindowPen pen;
  draw_page(pen, ellipse_window_style(SCALX, SCALY, SIZE), viewer, table, page);
}

void write_ellipse_page(const EllipseViewer& viewer, const plotfiles::ElementTableFile& table,
                        const EllipsePage& page, float A, float B, std::int32_t IFONT,
                        std::int32_t ICOLOR) {
  graphics::PsPen pen(
      kPageFileName, {ICOLOR, kPageXFactor, kPageYFactor, kPageXShift, kPageYShift, kPageTextSize});
  draw_page(pen, ellipse_paper_style(A, B, IFONT), viewer, table, page);
  // The pen is closed only after every slot of the page has been drawn.
  pen.close();
}

}  // namespace beamview
