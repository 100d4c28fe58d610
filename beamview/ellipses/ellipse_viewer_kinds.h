// What sets the three ellipse viewers apart: how far they read FOR015.DAT,
// where their frames stand, how wide the main window they store in
// .dispoff is, and what a frame of theirs shows.
#pragma once

#include <cstdint>

#include "beamview/ellipses/ellipse_frame.h"
#include "beamview/ellipses/ellipse_style.h"
#include "beamview/ellipses/ellipse_table.h"
#include "plotfiles/element_table_file.h"

namespace beamview {

struct EllipseViewer {
  TableReach reach;
  SlotCentres OFFX;
  // .dispoff holds the main window: the viewer's width times this.
  std::int32_t stored_width_factor;
  // The frame of element `element` (from 1) as `style`'s device shows it.
  FrameContent (*frame)(const plotfiles::ElementTableFile& table, int element,
                        const EllipseStyle& style);
};

extern const EllipseViewer kTransverseViewer;    // (x,x') and (y,y')
extern const EllipseViewer kLongitudinalViewer;  // (dl,dp/p)
extern const EllipseViewer kCrossPlaneViewer;    // (x,y) and (x',y')

}  // namespace beamview
