/*
 * Loads the element table, pads it to a fixed number of slots, and derives the reference emittance
 * and alpha of both planes. `phase_advance` combines these with each element's terms.
 * `read_sigma_table` comes first; `reference_values` and `phase_advance` work on its result.
 */
#include "listers/sigmaview/sigma_table.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sigmaview {
namespace {

constexpr int kReferenceSlots = 20;
constexpr float kDegreesPerRadian = 57.295826f;

[[noreturn]] void run_first() {
  rec::write(rec::kStdOutUnit, "(' Run Kelvarion first.')");
  rec::stop();
}

float limited(float value) {
  return std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

SigmaTable read_sigma_table() {
  constexpr int unit = plotfiles::kElementTableUnit;
  rec::open(unit, plotfiles::kElementTableFileName, rec::OpenStatus::kOld, rec::Form::kUnformatted);
  plotfiles::ElementTableFile stored;
  // A table that cannot be read ends the program through `run_first`.
  if (!plotfiles::read_element_table(unit, plotfiles::HeaderPart::kPrefix, stored)) run_first();
  rec::close(unit);

  SigmaTable table;
  table.INDMAX = stored.header.INDMAX;
  table.slots = std::move(stored.elements);
  // Padding up to `kMaxElements` lets `reference_element` look at slots up to 20 even when fewer
  // elements were read.
  table.slots.resize(plotfiles::kMaxElements);
  table.DIM1 = plotfiles::shown_length_unit(stored.header.DIM1);
  table.DIM2 = plotfiles::shown_transverse_unit(stored.header.DIM2);
  return table;
}

int reference_element(const SigmaTable& table) {
  for (int slot = 1; slot <= kReferenceSlots; ++slot) {
    // If the first nonzero z is in slot 4, slot 3 is the reference; if it is in slot 1, `max`
    // keeps the reference at 1.
    if (table.element(slot).Z != 0) return std::max(slot - 1, 1);
  }
  return kReferenceSlots;
}

Reference reference_values(const SigmaTable& table) {
  const plotfiles::ElementColumns& r = table.element(reference_element(table));
  Reference ref;
  // With correlation R12X = 0.6, the root is 0.8, so eps = XMAX*PXMAX*0.8, and alpha is -tan(asin
  // 0.6) = -0.75.
  ref.eps_x = r.XMAX * r.PXMAX * std::sqrt(1.0f - r.R12X * r.R12X);
  ref.alpha_x = -std::tan(std::asin(r.R12X));
  ref.eps_y = r.YMAX * r.PYMAX * std::sqrt(1.0f - r.R34 * r.R34);
  ref.alpha_y = -std::tan(std::asin(r.R34));
  return ref;
}

float phase_advance(float s_term, float c_term, float size_start, float size_here, float eps,
                    float alpha) {
  if (size_start == 0 || size_here == 0) return 0;
  // Clamping keeps `asin` defined when rounding pushes a quotient slightly past ±1.
  const float s = limited(s_term * eps / (size_start * size_here));
  const float c = limited(c_term * size_start / size_here - alpha * s);
  float phi = std::asin(std::fabs(s)) * kDegreesPerRadian;
  // The signs of s and c pick the quadrant. With s = 0.5 and c = -0.8 the angle 30 becomes 150;
  // with s = -0.5 and c = 0.8 it becomes 330. A zero s or c leaves the plain `asin` angle.
  if (s > 0 && c < 0) {
    phi = 180.0f - phi;
  } else if (s < 0 && c < 0) {
    phi = 180.0f + phi;
  } else if (s < 0 && c > 0) {
    phi = 360.0f - phi;
  }
  return phi;
}

}  // namespace sigmaview
