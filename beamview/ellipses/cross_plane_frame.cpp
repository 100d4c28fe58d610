// The (x,y) and (x',y') frame: the ellipse of the positions on the left,
// that of the angles on the right, and seven text lines.
#include "beamview/ellipses/ellipse_viewer_kinds.h"

namespace beamview {
namespace {

// Box 0 holds the positions and box 1 the angles; draw_ellipse_frame places each name by its box
// and axis.
constexpr AxisName kNames[] = {
    {"X", 0, Axis::kHorizontal},
    {"Y", 0, Axis::kVertical},
    {"X'", 1, Axis::kHorizontal},
    {"Y'", 1, Axis::kVertical},
};

FrameContent cross_plane_frame(const plotfiles::ElementTableFile& table, int element,
                               const EllipseStyle&) {
  // Elements count from 1, and element 1 reads index 0 of both the element columns and the
  // cross-plane records.
  const auto i = static_cast<std::size_t>(element - 1);
  const plotfiles::ElementColumns& e = table.elements[i];
  const plotfiles::CrossPlaneRecord& c = table.cross_plane[i];
  const rec::Text<2>& DIM2 = table.header.DIM2;
  FrameContent f;
  // The left box uses the x and y maxima with R13 as correlation, the right box the angle maxima
  // with R24.
  f.boxes = {box_values({e.XMAX, e.YMAX, c.R13}), box_values({e.PXMAX, e.PYMAX, c.R24})};
  f.names = kNames;
  const BoxValues& xy = f.boxes[0];
  const BoxValues& angles = f.boxes[1];
  // Lines of box 0 start at the left box, those of box 1 at the right; Eps1 prints the unit DIM2
  // twice.
  f.lines = {
      text_line(0, Edge::kTop, 85.0f, "('Chi1=',F7.1,' Deg',' (',F7.4,')')", xy.chi,
                xy.correlation),
      text_line(1, Edge::kTop, 85.0f, "('Chi2=',F7.1,' Deg',' (',F7.4,')')", angles.chi,
                angles.correlation),
      text_line(0, Edge::kTop, 50.0f, "('Eps1=',F6.2,' * Pi ',A2,A2)", xy.emittance, DIM2, DIM2),
      text_line(1, Edge::kTop, 50.0f, "('Eps2=',F9.2,' * Pi mrmr')", angles.emittance),
      text_line(0, Edge::kBottom, 30.0f, "('Xmax=',F5.1,1X,A2,'  Ymax=',F5.1,1X,A2)", xy.hscale,
                DIM2, xy.vscale, DIM2),
      text_line(1, Edge::kBottom, 30.0f, "('X'max=',F5.1,' mr','  Y'max=',F5.1,' mr')",
                angles.hscale, angles.vscale),
      position_line(e, table.header.DIM1),
  };
  return f;
}

}  // namespace

// OFFX gives the left box's centre for each slot; the right box stands 500 units further right.
const EllipseViewer kCrossPlaneViewer = {
    .reach = TableReach::kCrossPlane,
    .OFFX = {250.0f, 1270.0f, 250.0f, 1270.0f},
    .stored_width_factor = 1,
    .frame = cross_plane_frame,
};

}  // namespace beamview
