// The element table as the sigma-matrix viewer reads it from FOR015.DAT, the
// reference values of the beam, and the phase advance at an element.
#pragma once

#include <vector>

#include "common/record.h"
#include "plotfiles/element_table.h"

namespace sigmaview {

struct SigmaTable {
  rec::Text<2> DIM1;  // z
  rec::Text<2> DIM2;  // transverse sizes
  int INDMAX = 0;
  // All slots of the table; those after the last element hold zeros.
  std::vector<plotfiles::ElementColumns> slots;

  // Element i, counted from 1.
  const plotfiles::ElementColumns& element(int i) const {
    return slots[static_cast<std::size_t>(i - 1)];
  }
};

// Reads the units, INDMAX and the element columns.  A header that cannot be
// read, or whose element count lies outside 1..2000, ends the program with
// " Run Kelvarion first.".
SigmaTable read_sigma_table();

// Emittance and alpha of both planes at the reference element.
struct Reference {
  float eps_x = 0;
  float alpha_x = 0;
  float eps_y = 0;
  float alpha_y = 0;
};

// The reference element is the one before the first element with a nonzero
// z among the first 20 (element 1 when that is the first, 20 when none is).
int reference_element(const SigmaTable& table);
Reference reference_values(const SigmaTable& table);

// The phase advance in degrees, 0 to 360, at an element from its sine-like
// and cosine-like terms s_term and c_term, the beam size at the start and at
// the element, and the reference emittance and alpha.  A zero beam size
// leaves the quotients undefined; the advance then shows as 0.
float phase_advance(float s_term, float c_term, float size_start, float size_here, float eps,
                    float alpha);

}  // namespace sigmaview
