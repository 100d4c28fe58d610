/*
 * Walks the beam line element by element, carrying the sigma matrix, centroid, transfer matrix,
 * sextupole kicks and floor frame, and stores one ElementState after each element. Beam cards
 * (type 1) restart the beam, type 12 sets correlations, type 7 shifts the centroid, and every
 * other type is applied through its transfer matrix. The second-order data join two parts: a
 * central difference of transfer matrices at dp/p = ±kMomentumStep, computed in two whole-line
 * passes before the walk, and thin-kick terms from the sextupoles upstream. achieved_value reads a
 * constraint's quantity back out of a stored state.
 */
#include "standin/propagation.h"

#include <cmath>
#include <numbers>

namespace standin {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kMomentumStep = 1e-3;  // dp/p of the chromatic difference quotient

using Frame = std::array<std::array<double, 3>, 3>;  // columns: x, y and beam axis

// Position of the component for the beam parameters j <= k (from 1) in a row.
int pair_index(int j, int k) {
  // Packs the pairs j <= k into a triangle: (1,1) goes to 0, (1,2) to 1, (2,2) to 2, (1,6) to 15
  // and (6,6) to 20, which gives 21 slots.
  return k * (k - 1) / 2 + j - 1;
}

// A thin sextupole kick at a sextupole's centre: its coefficients per pair
// of initial beam parameters (already times the half-widths) and the
// transfer matrix from the centre to the current element.
struct Kick {
  Matrix6 after;
  std::array<double, 21> dxp{}, dyp{};
};

Kick sextupole_kick(const Element& e, const Matrix6& before, const Vector6& width) {
  Kick kick;
  // The kick acts at the sextupole's middle: the beam reaches it through the upstream transfer
  // plus half the element, and the other half starts the after matrix.
  const Matrix6 centre = multiply(drift(e.length / 2), before);
  kick.after = drift(e.length / 2);
  for (int k = 0; k < 6; ++k) {
    for (int j = 0; j <= k; ++j) {
      const double xj = centre[0][j] * width[j], xk = centre[0][k] * width[k];
      const double yj = centre[2][j] * width[j], yk = centre[2][k] * width[k];
      // Each off-diagonal pair appears twice in the expansion of the squared sum, hence the factor
      // 2.
      const double twice = j == k ? 1 : 2;
      const double xx = twice * xj * xk, yy = twice * yj * yk;
      const double xy = j == k ? xj * yj : xj * yk + xk * yj;
      const int n = pair_index(j + 1, k + 1);
      // The kick is dx' = -index/2 (x^2 - y^2) and dy' = index x y, spread over the pairs of
      // initial parameters.
      kick.dxp[n] = -e.index / 2 * (xx - yy);
      kick.dyp[n] = e.index * xy;
    }
  }
  return kick;
}

std::vector<Matrix6> cumulative_transfer(const BeamLine& line, double delta) {
  std::vector<Matrix6> result;
  Matrix6 r = identity();
  for (const Element& e : line.elements) {
    // A beam card resets the product, so each entry runs from the latest beam card.
    r = e.type == 1 ? identity() : multiply(element_matrix(e, delta), r);
    result.push_back(r);
  }
  return result;
}

// Chromatic components from the change of the transfer matrix with dp/p,
// plus the geometric ones of the sextupoles upstream.
SecondOrder second_order(const Matrix6& plus, const Matrix6& minus, const Vector6& width,
                         const std::vector<Kick>& kicks) {
  SecondOrder out{};
  for (int i = 0; i < 5; ++i) {
    std::array<double, 21> row{};
    for (int j = 0; j < 6; ++j) {
      // This central difference gives the change of R(i,j) per unit dp/p across a span of 2e-3.
      const double slope = (plus[i][j] - minus[i][j]) / (2 * kMomentumStep);
      // Only the six pairs (j, 6) are filled here, and the (6,6) term is halved.
      row[pair_index(j + 1, 6)] = (j == 5 ? 0.5 : 1.0) * slope * width[j] * width[5];
    }
    for (const Kick& kick : kicks)
      for (int n = 0; n < 21; ++n)
        row[n] += kick.after[i][1] * kick.dxp[n] + kick.after[i][3] * kick.dyp[n];
    // Only the rows x, x', y, y' and l are kept: five rows of 21 make up the 105 entries.
    for (int n = 0; n < 21; ++n) out[i * 21 + n] = static_cast<float>(row[n] * kFileUnits[i]);
  }
  return out;
}

Frame multiply(const Frame& a, const Frame& b) {
  Frame m{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) m[i][j] += a[i][k] * b[k][j];
  return m;
}

// Moves the floor position along one element and turns the frame.
void advance_floor(const Element& e, std::array<double, 3>& pos, Frame& frame) {
  // A straight element moves along the local beam axis by its length; the frame's columns map that
  // local step onto floor axes.
  std::array<double, 3> step = {0, 0, e.length};
  Frame turn = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  // For type 4, strength acts as a curvature in the x-z plane: strength 0.1 over 2 m turns the
  // frame by 0.2 rad.
  if (e.type == 4 && e.strength != 0) {
    const double angle = e.strength * e.length, c = std::cos(angle), s = std::sin(angle);
    step = {(c - 1) / e.strength, 0, s / e.strength};
    turn = {{{c, 0, -s}, {0, 1, 0}, {s, 0, c}}};
  } else if (e.type == 20) {
    const double c = std::cos(e.strength), s = std::sin(e.strength);
    turn = {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
  }
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) pos[i] += frame[i][k] * step[k];
  frame = multiply(frame, turn);
}

void set_correlations(const std::vector<double>& r, Matrix6& sigma) {
  int n = 0;
  for (int i = 1; i < 6; ++i) {
    for (int j = 0; j < i; ++j, ++n) {
      // r lists the correlations row by row below the diagonal, (2,1), (3,1), (3,2) and so on;
      // they scale the existing diagonal, which gives zero when no beam card came first.
      sigma[i][j] = sigma[j][i] = r[n] * std::sqrt(sigma[i][i] * sigma[j][j]);
    }
  }
}

}  // namespace

std::vector<ElementState> propagate(const BeamLine& line) {
  const std::vector<Matrix6> plus = cumulative_transfer(line, kMomentumStep);
  const std::vector<Matrix6> minus = cumulative_transfer(line, -kMomentumStep);
  std::vector<ElementState> states;
  ElementState s;
  Vector6 width{};
  std::vector<Kick> kicks;
  Frame frame = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  for (std::size_t i = 0; i < line.elements.size(); ++i) {
    const Element& e = line.elements[i];
    if (e.type == 1) {
      // A beam card resets sigma, centroid, transfer and kicks, while z, roll, floor and frame
      // carry on.
      s.sigma = Matrix6{};
      for (int k = 0; k < 6; ++k) {
        // values[0..5] are the six half-widths, and the sigma diagonal holds their squares.
        width[k] = e.values[k];
        s.sigma[k][k] = width[k] * width[k];
      }
      s.centroid = Vector6{};
      s.transfer = identity();
      kicks.clear();
    } else if (e.type == 12) {
      set_correlations(e.values, s.sigma);
    } else if (e.type == 7) {
      for (int k = 0; k < 4; ++k) s.centroid[k] -= e.values[k];
    } else {
      const Matrix6 m = element_matrix(e, 0);
      // Kicks from earlier sextupoles are carried through this element; a new sextupole's kick
      // starts with only its downstream half.
      for (Kick& kick : kicks) kick.after = multiply(m, kick.after);
      // sextupole_kick needs the transfer up to this element, so it runs before s.transfer is
      // updated.
      if (e.type == 18) kicks.push_back(sextupole_kick(e, s.transfer, width));
      s.transfer = multiply(m, s.transfer);
      s.sigma = similarity(m, s.sigma);
      s.centroid = apply_matrix(m, s.centroid);
    }
    // Roll adds up in degrees: a strength of 0.5 rad adds about 28.65.
    if (e.type == 20) s.roll += e.strength / kDegree;
    s.z += e.length;
    advance_floor(e, s.floor, frame);
    // The beam axis is the frame's third column; theta is its angle in the x-z plane and phi its
    // elevation from that plane.
    s.theta = std::atan2(frame[0][2], frame[2][2]) / kDegree;
    s.phi = std::atan2(frame[1][2], std::hypot(frame[0][2], frame[2][2])) / kDegree;
    s.second_order = second_order(plus[i], minus[i], width, kicks);
    states.push_back(s);
  }
  return states;
}

double achieved_value(const Constraint& c, const ElementState& s) {
  // f1 = f2 gives an rms size, 0 < f1 < f2 a correlation, a negative f1 the element R(-f1, f2),
  // and f1 = 0 a centroid coordinate from 1 to 4; any other code gives 0.
  const auto in_range = [](int v) { return v >= 1 && v <= 6; };
  const double sigma_ii = in_range(c.f1) ? s.sigma[c.f1 - 1][c.f1 - 1] : 0;
  if (c.f1 == c.f2 && in_range(c.f1)) return std::sqrt(sigma_ii) * kFileUnits[c.f1 - 1];
  if (in_range(c.f1) && in_range(c.f2) && c.f1 < c.f2) {
    const double product = sigma_ii * s.sigma[c.f2 - 1][c.f2 - 1];
    return product > 0 ? s.sigma[c.f1 - 1][c.f2 - 1] / std::sqrt(product) : 0;
  }
  if (in_range(-c.f1) && in_range(c.f2)) {
    const int i = -c.f1 - 1, j = c.f2 - 1;
    // For example f1 = -1, f2 = 6 gives R(1,6) scaled by 1e3/1e2 = 10.
    return s.transfer[i][j] * kFileUnits[i] / kFileUnits[j];
  }
  if (c.f1 == 0 && c.f2 >= 1 && c.f2 <= 4) return s.centroid[c.f2 - 1] * kFileUnits[c.f2 - 1];
  return 0;
}

}  // namespace standin
