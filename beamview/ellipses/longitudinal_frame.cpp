// The (dl,dp/p) frame: one ellipse and four text lines.
#include "beamview/ellipses/ellipse_viewer_kinds.h"
#include "plotfiles/element_table.h"

namespace beamview {
namespace {

// The vertical name comes first; both names belong to the frame's single box 0.
constexpr AxisName kNames[] = {
    {"dp/p", 0, Axis::kVertical},
    {"dl", 0, Axis::kHorizontal},
};

FrameContent longitudinal_frame(const plotfiles::ElementTableFile& table, int element,
                                const EllipseStyle& style) {
  const auto i = static_cast<std::size_t>(element - 1);
  const plotfiles::ElementColumns& e = table.elements[i];
  const plotfiles::LongitudinalValues& l = table.longitudinal[i];
  const rec::Text<2>& DIM3 = table.header.DIM3;
  // Only a style with longitudinal_unit_shown set converts the unit text; the window shows DIM7 as
  // the file has it.
  const rec::Text<2> DIM7 =
      style.longitudinal_unit_shown ? plotfiles::shown_transverse_unit(table.DIM7) : table.DIM7;
  FrameContent f;
  // The box uses DLMAX and DPPMAX as its maxima and R56 as its correlation.
  f.boxes = {box_values({l.DLMAX, l.DPPMAX, l.R56})};
  f.names = kNames;
  // The reference stays valid because f.boxes is not changed again. The lines print the derived
  // values, so the maxima shown are the full scales, not the table's raw maxima.
  const BoxValues& v = f.boxes[0];
  f.lines = {
      text_line(0, Edge::kTop, 85.0f, "('Chi=',F7.1,' Deg',' (',F7.4,')')", v.chi, v.correlation),
      text_line(0, Edge::kTop, 50.0f, "('Emit=',F6.2,' * Pi ',A2,A2)", v.emittance, DIM7, DIM3),
      text_line(0, Edge::kBottom, 30.0f, "('dlmax=',F5.1,1X,A2,'  (dp/p)max=',F5.1,1X,A2)",
                v.hscale, DIM7, v.vscale, DIM3),
      position_line(e, table.header.DIM1),
  };
  return f;
}

}  // namespace

// A frame here has one box, so the two columns of slots stand only 510 units apart, and the window
// width is stored doubled.
const EllipseViewer kLongitudinalViewer = {
    .reach = TableReach::kLongitudinal,
    .OFFX = {250.0f, 760.0f, 250.0f, 760.0f},
    .stored_width_factor = 2,
    .frame = longitudinal_frame,
};

}  // namespace beamview
