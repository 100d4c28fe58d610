// The apertures of the magnets above and below the axis, and the slit jaws,
// from FOR008.DAT.
#include <vector>

#include "beamview/beam_line/figure.h"
#include "beamview/beam_line/list_passes.h"
#include "plotfiles/aperture_file.h"
#include "plotfiles/plot_frame.h"

namespace beamview {
namespace {

namespace pf = plotfiles;
using pf::kPlotAxis;
using pf::kPlotHeight;

constexpr float kLeg = 25.0f;  // the legs of a bracket

struct Aperture {
  pf::ApertureBoxRecord box;
  bool bend = false;
};

int ink_of(const Figure& f, const Aperture& a) {
  return a.bend ? f.style.ink.bend_aperture : f.style.ink.aperture;
}

// Reads the box records up to the end of the file or the slit section
// marker; false at a read error.
bool read_apertures(DrawingState& state, std::vector<Aperture>& list) {
  for (;;) {
    pf::ApertureBoxRecord box;
    const rec::IoStatus status = pf::read_aperture_box(pf::kApertureUnit, rec::kErrEndAlt, box);
    if (status == rec::kEndOfFile) return true;
    if (!status.ok()) return false;
    if (pf::is_slit_section_marker(box)) {
      state.slitcont = true;
      return true;
    }
    const bool bend = box.X == pf::kBendLowerFlag || box.Y == pf::kBendUpperFlag;
    if (list.size() < kApertureCapacity) list.push_back({box, bend});
  }
}

// A box from the axis (icomp 1) or a bracket, from end x `from` to start
// x `to` at height `line`; `leg` is the bracket's open side.
void draw_in_full(Figure& f, bool box, float from, float to, float line, float leg) {
  const float open = box ? kPlotAxis : line + leg;
  f.pen.move(from, open);
  f.pen.draw(from, line);
  f.pen.draw(to, line);
  f.pen.draw(to, open);
}

// A run of touching elements gets one line through the element ends (upper
// line) or starts (lower line); only its two outer elements are drawn in
// full.  `first` tells whether the next touching element starts a run.
struct RunOfTouching {
  bool first = true;

  // Whether the element is drawn in full rather than only as the line to
  // its neighbour.
  bool in_full(bool touches) {
    if (touches) {
      if (!first) return false;
      first = false;
    } else if (!first) {
      first = true;
    }
    return true;
  }
};

void upper_pass(Figure& f, const std::vector<Aperture>& list, bool box) {
  RunOfTouching run;
  for (std::size_t i = list.size(); i-- > 0;) {
    const pf::ApertureBoxRecord& r = list[i].box;
    if (r.Y >= kPlotHeight) continue;
    f.pen.colour(ink_of(f, list[i]));
    const bool touches = i > 0 && list[i - 1].box.Z1 == r.Z2;
    if (i > 0 && !run.in_full(touches)) {
      f.pen.move(r.Z1, r.Y);
      f.pen.draw(list[i - 1].box.Z1, list[i - 1].box.Y);
    } else {
      draw_in_full(f, box, r.Z1, r.Z2, r.Y, kLeg);
    }
  }
}

void lower_pass(Figure& f, const std::vector<Aperture>& list, bool box) {
  RunOfTouching run;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const pf::ApertureBoxRecord& r = list[i].box;
    if (r.X <= 0.0f) continue;
    f.pen.colour(ink_of(f, list[i]));
    const bool last = i + 1 == list.size();
    const bool touches = !last && r.Z1 == list[i + 1].box.Z2;
    if (!last && !run.in_full(touches)) {
      f.pen.move(r.Z2, r.X);
      f.pen.draw(list[i + 1].box.Z2, list[i + 1].box.X);
    } else {
      draw_in_full(f, box, r.Z2, r.Z1, r.X, -kLeg);
    }
  }
}

std::vector<pf::SlitJawRecord> read_slits() {
  std::vector<pf::SlitJawRecord> slits;
  pf::SlitJawRecord jaw;
  while (pf::read_slit_jaw(pf::kApertureUnit, rec::kErrEndAlt, jaw).ok()) {
    if (slits.size() < kSlitCapacity) slits.push_back(jaw);
  }
  return slits;
}

// A stem of 30 units ending in an arrow head at the jaw; `side` is -1 for
// the lower jaw (the stem comes from below) and +1 for the upper.
void draw_jaw(Figure& f, float z, float jaw, float side) {
  f.pen.move(z, jaw + side * 30.0f);
  f.pen.draw(z, jaw);
  f.pen.move(z - 2.0f, jaw + side * 4.0f);
  f.pen.draw(z, jaw);
  f.pen.draw(z + 2.0f, jaw + side * 4.0f);
}

void draw_slits(Figure& f, const std::vector<pf::SlitJawRecord>& slits) {
  const auto n = static_cast<std::int32_t>(slits.size());
  f.pen.colour(f.style.ink.slit);
  list_pass(f.state.ltr, n, 1, [&](std::int32_t i, std::int32_t) {
    const pf::SlitJawRecord& s = slits[static_cast<std::size_t>(i - 1)];
    if (s.X > 0.0f) draw_jaw(f, s.Z1, s.X, -1.0f);
  });
  list_pass(f.state.ltr, n, 1, [&](std::int32_t i, std::int32_t) {
    const pf::SlitJawRecord& s = slits[static_cast<std::size_t>(i - 1)];
    if (s.Y < kPlotHeight) draw_jaw(f, s.Z1, s.Y, 1.0f);
  });
}

}  // namespace

void draw_apertures_and_slits(Figure& f) {
  open_plot_file(pf::kApertureUnit, pf::kApertureFileName, rec::Form::kUnformatted);
  std::int32_t icomp = 0;
  if (!pf::read_aperture_mode(pf::kApertureUnit, rec::kErrAlt, icomp).ok()) return;
  std::vector<Aperture> list;
  if (!read_apertures(f.state, list)) return;
  f.pen.line_width(f.style.width.aperture);
  upper_pass(f, list, icomp == 1);
  lower_pass(f, list, icomp == 1);
  f.state.ltr = 0;
  // Once a slit section has been met, the jaws' ink and their two passes
  // come even when the file holds no jaw: the slit labels take that ink, and
  // every later pass runs in the direction the jaw passes leave.
  if (f.state.slitcont) draw_slits(f, read_slits());
  f.pen.line_width(f.style.width.marker);
}

}  // namespace beamview
