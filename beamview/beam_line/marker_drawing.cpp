// Drift and steerer markers from FOR010.DAT, measurement markers from
// FOR014.DAT.
#include <array>
#include <vector>

#include "beamview/beam_line/figure.h"
#include "beamview/beam_line/label_rule.h"
#include "plotfiles/drift_label_file.h"
#include "plotfiles/measurement_marker_file.h"
#include "plotfiles/plot_frame.h"

namespace beamview {
namespace {

namespace pf = plotfiles;
using pf::kPlotAxis;

constexpr float kMarkerLabelOffset = 4.0f;
constexpr float kDriftTop = 575.0f;
constexpr float kDriftLabelBase = 640.0f;  // characters at 625, 610, 595, 580
constexpr float kSteererBottom = 125.0f;
constexpr float kSteererLabelBase = 125.0f;  // 110, 95, 80, 65

struct Marker {
  float p = 0.0f;        // plot units
  float label_x = 0.0f;  // device units
  bool shown = false;    // whether the label rule placed its text
  rec::Text<4> label;
};

bool is_steerer(const pf::DriftLabelRecord& r) {
  return r.LABEL[0] == 'S';
}

// The records from here to the end of the file that `wanted` keeps, placed
// by the label rule; a label it skips keeps its marker.
template <class Wanted>
std::vector<Marker> read_markers(Figure& f, Wanted wanted) {
  LabelRule rule(f.style, kMarkerLabelOffset, f.state.imal);
  std::vector<Marker> list;
  pf::DriftLabelRecord r;
  while (pf::read_drift_label(pf::kDriftLabelUnit, rec::kEndAlt, r).ok()) {
    if (!wanted(r) || list.size() >= kDriftCapacity) continue;
    const LabelRule::Placement place =
        rule.place(r.ZP, list.empty() ? nullptr : &list.back().label_x);
    list.push_back({r.ZP, place.x, place.shown, r.LABEL});
  }
  return list;
}

void draw_drift_marker(Figure& f, const Marker& m, Column order) {
  const auto label = [&] {
    if (m.shown) character_column(f, m.label_x, m.label.view(), kDriftLabelBase, order);
  };
  if (order == Column::kDown) {
    label();
    f.pen.move(m.p, kDriftTop);
    f.pen.draw(m.p, kPlotAxis);
  } else {
    f.pen.move(m.p, kPlotAxis);
    f.pen.draw(m.p, kDriftTop);
    label();
  }
}

void draw_steerer_marker(Figure& f, const Marker& m, Column order) {
  const auto line = [&] {
    f.pen.move(m.p, kPlotAxis);
    f.pen.draw(m.p, kSteererBottom);
  };
  const auto label = [&] {
    if (m.shown) character_column(f, m.label_x, m.label.view(), kSteererLabelBase, order);
  };
  if (order == Column::kDown) {
    line();
    label();
  } else {
    label();
    line();
  }
}

// The ink, then one pass over the list, which turns the pen direction even
// when the list is empty.
template <class DrawOne>
void draw_markers(Figure& f, const std::vector<Marker>& list, int ink, DrawOne draw_one) {
  f.pen.colour(ink);
  pair_pass(f.state.ltr, static_cast<std::int32_t>(list.size()), [&](std::int32_t i, Column order) {
    draw_one(f, list[static_cast<std::size_t>(i - 1)], order);
  });
}

// A bar of 8 units with a stem down (kind 1, horizontal plane), up (kind
// 2, vertical plane) or across it (kind 3).
void draw_measurement(Figure& f, const pf::MeasurementMarkerRecord& m) {
  const auto x = static_cast<float>(m.IXP);
  const auto y = static_cast<float>(m.IYP);
  f.pen.move(x - 4.0f, y);
  f.pen.draw(x + 4.0f, y);
  if (m.ITYP == 1) {
    f.pen.move(x, y);
    f.pen.draw(x, y - 8.0f);
  } else if (m.ITYP == 2) {
    f.pen.move(x, y);
    f.pen.draw(x, y + 8.0f);
  } else {
    f.pen.move(x, y - 4.0f);
    f.pen.draw(x, y + 4.0f);
  }
}

}  // namespace

void draw_drift_markers(Figure& f, const Selection& selection) {
  if (!selection.drift_markers()) return;
  const std::vector<Marker> list = read_markers(
      f, [&](const pf::DriftLabelRecord& r) { return selection.ilabs == 0 || !is_steerer(r); });
  draw_markers(f, list, f.style.ink.drift_marker, draw_drift_marker);
}

void draw_steerer_markers(Figure& f, const Selection& selection) {
  if (selection.ilabs <= 0) return;
  rec::rewind(pf::kDriftLabelUnit);
  pf::DriftLabelFlagRecord flags;
  pf::read_drift_label_flags(pf::kDriftLabelUnit, rec::kNoAlt, flags);
  const std::vector<Marker> list = read_markers(f, is_steerer);
  if (list.empty()) return;  // no ink and no pass without a steerer
  draw_markers(f, list, f.style.ink.steerer, draw_steerer_marker);
}

void draw_measurement_markers(Figure& f) {
  open_plot_file(pf::kMeasurementMarkerUnit, pf::kMeasurementMarkerFileName,
                 rec::Form::kUnformatted);
  pf::MeasurementFlagRecord flags;
  if (!pf::read_measurement_flags(pf::kMeasurementMarkerUnit, rec::kErrAlt, flags).ok()) return;
  const std::array<std::int32_t, 3> flag = {flags.MEASX, flags.MEASY, flags.MEASD};
  if (std::int64_t{flag[0]} + flag[1] + flag[2] == 0) return;
  std::vector<pf::MeasurementMarkerRecord> markers;
  pf::MeasurementMarkerRecord m;
  while (pf::read_measurement_marker(pf::kMeasurementMarkerUnit, rec::kEndAlt, m).ok()) {
    if (markers.size() < kMeasurementCapacity) markers.push_back(m);
  }
  if (markers.empty()) return;
  f.pen.colour(f.style.ink.measurement);
  for (std::int32_t kind = 1; kind <= 3; ++kind) {
    if (!f.style.measurement_kind_drawn(flag[static_cast<std::size_t>(kind - 1)])) continue;
    list_pass(f.state.ltr, static_cast<std::int32_t>(markers.size()), 1,
              [&](std::int32_t i, std::int32_t) {
                const pf::MeasurementMarkerRecord& marker =
                    markers[static_cast<std::size_t>(i - 1)];
                if (marker.ITYP == kind) draw_measurement(f, marker);
              });
  }
}

}  // namespace beamview
