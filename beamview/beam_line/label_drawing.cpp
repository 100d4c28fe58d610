// The vertical magnet labels with their value characters, and the slit
// labels, from the label lines of FOR009.DAT.
#include <array>
#include <vector>

#include "beamview/beam_line/figure.h"
#include "beamview/beam_line/label_rule.h"
#include "plotfiles/plot_label_file.h"

namespace beamview {
namespace {

namespace pf = plotfiles;

constexpr float kLabelOffset = 3.5f;
constexpr float kMagnetLabelBase = 700.0f;  // characters at 685, 670, 655, 640
constexpr float kValueBase = 140.0f;        // 125, 110, 95, 83 (the point), 65, 50, 35
constexpr float kSlitLabelBase = 65.0f;     // 50, 35, 20, 5
// Only the fourth value character is raised: 140 - 4 * 15 + 3 = 83.
constexpr std::array<float, 7> kJump = {0.0f, 0.0f, 0.0f, 3.0f, 0.0f, 0.0f, 0.0f};
constexpr std::size_t kValueCharacters = 7;
// Index in the value field of the character that, when '1', selects the bend ink.
constexpr std::size_t kBendFlag = 8;

struct Label {
  float x = 0.0f;  // device x after the label rule
  pf::ShownLabelLine line;
};

void keep(LabelRule& rule, std::vector<Label>& list, const pf::ShownLabelLine& line) {
  if (list.size() >= kLabelCapacity) return;
  // The last kept entry's x goes to the rule so that a first collision can move it left. A line
  // past capacity returns before placing, so it does not touch the collision count.
  const LabelRule::Placement place = rule.place(line.p, list.empty() ? nullptr : &list.back().x);
  if (place.shown) list.push_back({place.x, line});
}

// Up to the end of the file or the slit section marker.
std::vector<Label> read_magnet_labels(Figure& f) {
  // The rule shares state.imal, so a run of collisions counted in an earlier list or drawing goes
  // on here.
  LabelRule rule(f.style, kLabelOffset, f.state.imal);
  std::vector<Label> list;
  pf::ShownLabelLine line;
  while (pf::read_shown_magnet_label(pf::kPlotLabelUnit, rec::kEndAlt, line).ok()) {
    // The marker line itself is not kept; slitlab tells draw_magnet_and_slit_labels to read the
    // slit labels that follow.
    if (line.p > pf::kSlitLabelThreshold) {
      f.state.slitlab = true;
      break;
    }
    keep(rule, list, line);
  }
  return list;
}

std::vector<Label> read_slit_labels(Figure& f) {
  // A fresh rule starts from its initial last x, so slit labels are not spaced against magnet
  // labels; only imal carries over.
  LabelRule rule(f.style, kLabelOffset, f.state.imal);
  std::vector<Label> list;
  pf::ShownLabelLine line;
  while (pf::read_shown_slit_label(pf::kPlotLabelUnit, rec::kEndAlt, line).ok()) {
    keep(rule, list, line);
  }
  return list;
}

void draw_magnet_label(Figure& f, const Selection& selection, const Label& label, Column order) {
  const bool bend = label.line.values[kBendFlag] == '1';
  f.pen.colour(bend ? f.style.ink.bend_aperture : f.style.ink.aperture);
  const auto name = [&] {
    if (selection.header_and_labels()) {
      character_column(f, label.x, label.line.LABEL.view(), kMagnetLabelBase, order);
    }
  };
  const auto value = [&] {
    if (selection.ispez2 != 0) {
      character_column(f, label.x, label.line.values.view().substr(0, kValueCharacters), kValueBase,
                       order, kJump);
    }
  };
  // A downward entry ends at the bottom of its column and the upward one after it starts there, so
  // the pen does not cross back.
  if (order == Column::kDown) {
    name();
    value();
  } else {
    value();
    name();
  }
}

}  // namespace

void draw_magnet_and_slit_labels(Figure& f, const Selection& selection) {
  const std::vector<Label> magnets = read_magnet_labels(f);
  if (!magnets.empty()) {
    pair_pass(f.state.ltr, static_cast<std::int32_t>(magnets.size()),
              [&](std::int32_t i, Column order) {
                draw_magnet_label(f, selection, magnets[static_cast<std::size_t>(i - 1)], order);
              });
    // Slit labels then take the frame ink; with no magnet label they keep the ink already set, the
    // slit ink when FOR008.DAT had a slit section.
    f.pen.colour(f.style.ink.frame);
  }
  if (!f.state.slitlab) return;
  // Without a slit label the pass still turns the pen direction.
  const std::vector<Label> slits = read_slit_labels(f);
  pair_pass(f.state.ltr, static_cast<std::int32_t>(slits.size()),
            [&](std::int32_t i, Column order) {
              // Checked for each entry rather than before the pass, so ltr turns even when labels
              // are hidden.
              if (!selection.header_and_labels()) return;
              const Label& label = slits[static_cast<std::size_t>(i - 1)];
              character_column(f, label.x, label.line.LABEL.view(), kSlitLabelBase, order);
            });
}

}  // namespace beamview
