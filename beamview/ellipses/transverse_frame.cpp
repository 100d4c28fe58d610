// The (x,x') and (y,y') frame: the horizontal ellipse on the left, the
// vertical one on the right, and ten text lines.
#include "beamview/ellipses/ellipse_viewer_kinds.h"

namespace beamview {
namespace {

constexpr AxisName kNames[] = {
    {"X'", 0, Axis::kVertical},
    {"Y'", 1, Axis::kVertical},
    {"X", 0, Axis::kHorizontal},
    {"Y", 1, Axis::kHorizontal},
};

// The distance to the waist, 9.9 without an angle spread, in the z unit
// (a transverse unit of cm is converted).
float waist(const BoxValues& v, const rec::Text<2>& DIM2) {
  const float lw = v.vmax == 0.0f ? 9.9f : -v.correlation * v.hmax / v.vmax;
  return DIM2 == "cm" ? lw * 10.0f : lw;
}

FrameContent transverse_frame(const plotfiles::ElementTableFile& table, int element,
                              const EllipseStyle&) {
  const plotfiles::ElementColumns& e = table.elements[static_cast<std::size_t>(element - 1)];
  const rec::Text<2>& DIM1 = table.header.DIM1;
  const rec::Text<2>& DIM2 = table.header.DIM2;
  const float DELP = table.header.DELP;
  FrameContent f;
  f.boxes = {box_values({e.XMAX, e.PXMAX, e.R12X}), box_values({e.YMAX, e.PYMAX, e.R34})};
  f.names = kNames;
  const BoxValues& x = f.boxes[0];
  const BoxValues& y = f.boxes[1];
  f.lines = {
      text_line(0, Edge::kTop, 120.0f, "('LWX=',F7.2,1X,A2)", waist(x, DIM2), DIM1),
      text_line(1, Edge::kTop, 120.0f, "('LWY=',F7.2,1X,A2)", waist(y, DIM2), DIM1),
      text_line(0, Edge::kTop, 85.0f, "('CHX=',F7.1,' Deg',' (',F7.4,')')", x.chi, x.correlation),
      text_line(1, Edge::kTop, 85.0f, "('CHY=',F7.1,' Deg',' (',F7.4,')')", y.chi, y.correlation),
      text_line(0, Edge::kTop, 50.0f, "('Horz Emit=',F6.2,' * Pi ',A2,'mr')", x.emittance, DIM2),
      text_line(1, Edge::kTop, 50.0f, "('Vert Emit=',F6.2,' * Pi ',A2,'mr')", y.emittance, DIM2),
      text_line(0, Edge::kBottom, 30.0f, "('Xmax=',F5.1,1X,A2,'  X'max=',F5.1,' mr')", x.hscale,
                DIM2, x.vscale),
      text_line(1, Edge::kBottom, 30.0f, "('Ymax=',F5.1,1X,A2,'  Y'max=',F5.1,' mr')", y.hscale,
                DIM2, y.vscale),
      text_line(0, Edge::kBottom, 65.0f, "('D=   ',F5.1,1X,A2,'  D'=   ',F5.1,' mr')", e.D * DELP,
                DIM2, e.DP * DELP),
      position_line(e, DIM1),
  };
  return f;
}

}  // namespace

const EllipseViewer kTransverseViewer = {
    .reach = TableReach::kColumns,
    .OFFX = {250.0f, 1270.0f, 250.0f, 1270.0f},
    .stored_width_factor = 1,
    .frame = transverse_frame,
};

}  // namespace beamview
