/*
 * Cards of the basic sequence become elements, with card values turned into SI and strengths
 * divided by the magnetic rigidity. build_line resets the line and passes the cards in order
 * through add_card. The beam card must come first, because the later conversions need its
 * momentum. Then attach_pole_faces gives each pole face a neighbouring bend's strength, and
 * build_steps records the fit steps up to the plotted sequence. element_matrix later turns one
 * element into its first-order matrix for a momentum offset.
 */
#include "standin/beam_line.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace standin {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Number of values each understood card needs after its type code.
int values_needed(int type) {
  switch (type) {
    case 1:
      return 7;
    case 2:
    case 3:
    case 20:
      return 1;
    case 4:
    case 5:
    case 18:
      return 3;
    case 6:
    case 7:
    case 10:
    case -10:
      return 4;
    case 19:
      return 2;
    case 16:
      return 1;
    case 12:
      return 0;
    default:
      // -1 marks type codes that add_card passes over without an element.
      return -1;
  }
}

float as_float(double v) {
  return static_cast<float>(v);
}

bool add_card(const Card& card, BeamLine& line, bool& slits, std::string& error) {
  const int needed = values_needed(card.type);
  if (needed < 0) return true;  // a card the stand-in does not act on
  // Slit cards count only after a type 16 card with value 14 has set slits. Earlier slit cards are
  // dropped without an error.
  if (card.type == 6 && !slits) return true;
  const std::vector<double>& v = card.values;
  if (static_cast<int>(v.size()) < needed) {
    error = "FOR001.DAT line " + std::to_string(card.line) + ": type " + std::to_string(card.type) +
            " card needs " + std::to_string(needed) + " values";
    return false;
  }
  // Momentum is zero until the beam card sets it, so any other understood card placed first fails
  // here.
  if (card.type != 1 && line.momentum == 0) {
    error = "FOR001.DAT line " + std::to_string(card.line) + ": card before the beam card";
    return false;
  }
  Element e;
  e.type = card.type;
  e.label = card.label;
  // xda keeps up to four raw card values. Some cases below overwrite them.
  for (std::size_t i = 0; i < std::min<std::size_t>(v.size(), 4); ++i) e.xda[i] = as_float(v[i]);
  // Brho is zero only for the beam card, which uses no rigidity.
  const double brho = line.momentum > 0 ? rigidity(line.momentum) : 0;
  switch (card.type) {
    case 1:
      // The seventh value is the momentum. The first six are divided by kFileUnits into values,
      // and xda keeps the momentum alone.
      line.momentum = v[6];
      e.xda = {as_float(v[6]), 0, 0, 0};
      for (int i = 0; i < 6; ++i) e.values.push_back(v[i] / kFileUnits[i]);
      break;
    case 12:
      // Always 15 values: missing ones stay zero and extra ones are dropped.
      e.values.assign(15, 0.0);
      std::copy_n(v.begin(), std::min<std::size_t>(v.size(), 15), e.values.begin());
      break;
    case 2:
      e.index = v[0] * kDegree;
      break;
    case 3:
      e.length = v[0];
      break;
    case 4:
      e.length = v[0];
      e.strength = v[1] / brho;
      e.index = v[2];
      // xda[3] becomes the bend angle in degrees: length 2 with h = 0.1 gives 0.2 rad, about
      // 11.46.
      e.xda[3] = as_float(e.length * e.strength / kDegree);
      break;
    case 5:
      e.length = v[0];
      // The pole field is divided by the aperture (card value divided by 1000) times brho. For
      // example, 5 and 50 give 5 / (0.05 brho) = 100 / brho.
      e.strength = v[1] / (v[2] / 1e3 * brho);
      break;
    case 18:
      e.length = v[0];
      // For example, length 0.5, field 1 and aperture 50 give 2 / 0.0025 = 800, then 800 / brho ×
      // 0.5 = 400 / brho. element_matrix still treats type 18 as a drift.
      e.index = 2 * v[1] / std::pow(v[2] / 1e3, 2) / brho * v[0];
      break;
    case 19:
      e.length = v[0];
      e.strength = v[1] / (2 * brho);
      break;
    case 20:
      e.strength = v[0] * kDegree;
      break;
    case 7:
      e.values = {v[0] / 1e3, v[1] / 1e3, v[2] / 1e3, v[3] / 1e3};
      break;
    case 16:
      // The 0.001 keeps a value such as 13.9999 from truncating to 13.
      if (static_cast<int>(v[0] + 0.001) == 14) slits = true;
      break;
    case 10:
    case -10:
      // Both signs are stored as type 10. The sign survives only as the constraint's active flag.
      e.type = 10;
      // Taken before the push_back, so it is the new constraint's position.
      e.constraint = static_cast<int>(line.constraints.size());
      line.constraints.push_back({card.label, static_cast<int>(v[0]), static_cast<int>(v[1]), v[2],
                                  v[3], card.type == 10});
      break;
    default:
      break;
  }
  line.elements.push_back(e);
  return true;
}

// A pole face belongs to the bend right before it (exit) or right after it
// (entrance), parameter cards between them not counted.
void attach_pole_faces(BeamLine& line) {
  auto& els = line.elements;
  const auto is_parameter = [](const Element& e) { return e.type == 16 || e.type == 10; };
  for (std::size_t i = 0; i < els.size(); ++i) {
    if (els[i].type != 2) continue;
    std::size_t j = i;
    while (j > 0 && is_parameter(els[j - 1])) --j;
    // The bend before the face wins over one after it. A face with no bend on either side keeps
    // strength 0.
    if (j > 0 && els[j - 1].type == 4) {
      els[i].strength = els[j - 1].strength;
      continue;
    }
    j = i + 1;
    while (j < els.size() && is_parameter(els[j])) ++j;
    if (j < els.size() && els[j].type == 4) els[i].strength = els[j].strength;
  }
}

void apply_label_cards(const Sequence& sequence, const BeamLine& line, FitStep& step) {
  for (const Card& card : sequence.cards) {
    // Unlabelled cards change no step.
    if (card.label.is_blank()) continue;
    if (card.type == 10 || card.type == -10) {
      // Every constraint with the label is switched: on by 10, off by -10.
      for (std::size_t c = 0; c < line.constraints.size(); ++c)
        if (line.constraints[c].label == card.label) step.active[c] = card.type == 10;
    } else if (card.type == 5) {
      auto at = std::find(step.varied.begin(), step.varied.end(), card.label);
      // A varied quad card adds its label once; a card that is not varied removes it.
      if (card.varied && at == step.varied.end()) step.varied.push_back(card.label);
      if (!card.varied && at != step.varied.end()) step.varied.erase(at);
    }
  }
}

void build_steps(const InputDeck& deck, BeamLine& line) {
  FitStep state;
  // The starting state comes from the basic sequence: its active flags and its varied labelled
  // quads.
  for (const Constraint& c : line.constraints) state.active.push_back(c.active);
  for (const Card& card : deck.sequences.front().cards)
    if (card.type == 5 && card.varied && !card.label.is_blank()) state.varied.push_back(card.label);
  const auto any_active = [](const FitStep& s) {
    return std::find(s.active.begin(), s.active.end(), true) != s.active.end();
  };
  // The basic sequence's own step is kept only when it activates some constraint.
  if (any_active(state)) line.steps.push_back(state);
  // If no sequence is marked, or only the basic one, plotted stays 0 and no later steps are added.
  std::size_t plotted = 0;
  for (std::size_t k = 0; k < deck.sequences.size(); ++k) {
    if (deck.sequences[k].plot) {
      plotted = k;
      break;
    }
  }
  // Changes carry forward, because each step applies its cards on top of the state left by earlier
  // sequences.
  for (std::size_t k = 1; k <= plotted; ++k) {
    if (deck.sequences[k].deactivated) continue;
    apply_label_cards(deck.sequences[k], line, state);
    line.steps.push_back(state);
  }
}

}  // namespace

bool build_line(const InputDeck& deck, BeamLine& line, std::string& error) {
  // The reset keeps elements from an earlier call out of the new line.
  line = BeamLine{};
  bool slits = false;
  for (const Card& card : deck.sequences.front().cards)
    if (!add_card(card, line, slits, error)) return false;
  // Any understood card placed before the beam card already failed, so an empty line means no beam
  // card was found.
  if (line.elements.empty()) {
    error = "FOR001.DAT has no beam card.";
    return false;
  }
  attach_pole_faces(line);
  build_steps(deck, line);
  return true;
}

Matrix6 element_matrix(const Element& e, double delta) {
  // Strengths fall with momentum: delta = 0.01 scales them by about 0.990. Drifts and rolls are
  // not scaled.
  const double scale = 1 / (1 + delta);
  switch (e.type) {
    case 2:
      return pole_face(e.index, e.strength * scale);
    case 3:
    case 18:
      return drift(e.length);
    case 4:
      return bend(e.length, e.strength * scale, e.index);
    case 5:
      return quadrupole(e.length, e.strength * scale);
    case 19:
      return solenoid(e.length, e.strength * scale);
    case 20:
      return roll(e.strength);
    default:
      // Beam, slit, shift, constraint, parameter and type 12 elements pass the beam unchanged.
      return identity();
  }
}

}  // namespace standin
