// The beam line of the run to plot, built from the basic sequence of
// FOR001.DAT: one entry per card that the computation acts on, in order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/record.h"
#include "standin/input_deck.h"
#include "standin/optics.h"

namespace standin {

struct Element {
  int type = 0;  // the type code of its record in FOR002.DAT
  rec::Text<4> label;
  std::array<float, 4> xda{};  // the record's own parameters
  double length = 0;           // m along the beam line
  double strength = 0;  // quad and bend: k or h (at the reference momentum); roll: angle (rad)
  double index = 0;     // bend field index n; pole face angle (rad); sextupole K2 L (1/m^2)
  std::vector<double> values;  // beam half-widths, correlations or axis shifts (SI)
  int constraint = -1;         // index into BeamLine::constraints for a constraint card
};

struct Constraint {
  rec::Text<4> label;
  int f1 = 0, f2 = 0;  // which beam value
  double value = 0, delta = 0;
  bool active = false;  // "10." rather than "-10." in the basic sequence
};

// One fit step: which constraints count, which quadrupoles are varied.
struct FitStep {
  std::vector<bool> active;
  std::vector<rec::Text<4>> varied;
};

struct BeamLine {
  std::vector<Element> elements;
  std::vector<Constraint> constraints;
  std::vector<FitStep> steps;
  double momentum = 0;  // GeV/c
};

// Builds the line from the basic sequence and the fit steps up to the
// sequence marked "*PLOT*".  False with a message text on a card error.
bool build_line(const InputDeck& deck, BeamLine& line, std::string& error);

// The first-order matrix of one element for a momentum offset delta.
Matrix6 element_matrix(const Element& element, double delta);

}  // namespace standin
