/*
 * Builds 6x6 first-order transfer matrices for drifts, quadrupoles, sector bends, pole faces,
 * solenoids and frame rolls, plus the small matrix algebra that propagation uses to chain them.
 * Each element starts from the identity and overwrites only the blocks it changes. The focusing
 * planes share one helper, which chooses circular, hyperbolic or drift-like functions by the sign
 * of the strength.
 */
#include "standin/optics.h"

#include <cmath>

namespace standin {
namespace {

constexpr double kRigidityPerGeV = 33.35641;  // kG m per GeV/c

// The 2x2 block of a plane focused with strength k (1/m^2; negative defocuses).
void focus_block(Matrix6& m, int plane, double length, double k) {
  // With k = 0 these defaults give a drift block: c = 1, s = length, cp = 0.
  double c = 1, s = length, cp = 0;
  if (k > 0) {
    const double r = std::sqrt(k);
    c = std::cos(r * length);
    s = std::sin(r * length) / r;
    cp = -r * std::sin(r * length);
  } else if (k < 0) {
    const double r = std::sqrt(-k);
    c = std::cosh(r * length);
    s = std::sinh(r * length) / r;
    cp = r * std::sinh(r * length);
  }
  m[plane][plane] = c;
  m[plane][plane + 1] = s;
  m[plane + 1][plane] = cp;
  m[plane + 1][plane + 1] = c;
}

}  // namespace

Matrix6 identity() {
  Matrix6 m{};
  for (int i = 0; i < 6; ++i) m[i][i] = 1;
  return m;
}

Matrix6 multiply(const Matrix6& a, const Matrix6& b) {
  Matrix6 m{};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) m[i][j] += a[i][k] * b[k][j];
  return m;
}

Vector6 apply_matrix(const Matrix6& m, const Vector6& v) {
  Vector6 r{};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) r[i] += m[i][j] * v[j];
  return r;
}

Matrix6 similarity(const Matrix6& a, const Matrix6& s) {
  Matrix6 t = a;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) t[i][j] = a[j][i];
  return multiply(multiply(a, s), t);
}

double rigidity(double momentum) {
  return kRigidityPerGeV * momentum;
}

Matrix6 drift(double length) {
  Matrix6 m = identity();
  m[0][1] = length;
  m[2][3] = length;
  return m;
}

Matrix6 quadrupole(double length, double k) {
  Matrix6 m = identity();
  focus_block(m, 0, length, k);
  // The vertical plane gets the opposite strength, so a quadrupole that focuses in x defocuses in
  // y.
  focus_block(m, 2, length, -k);
  return m;
}

Matrix6 bend(double length, double h, double n) {
  Matrix6 m = identity();
  // The field index shares the curvature term between the planes: kx = (1 - n) h^2 horizontally
  // and n h^2 vertically; n = 0 focuses only in x.
  const double kx = (1 - n) * h * h;
  focus_block(m, 0, length, kx);
  focus_block(m, 2, length, n * h * h);
  // Dispersion: the plane's response to dp/p, and the path length terms
  // that keep the horizontal part symplectic.
  double d = h * length * length / 2, dp = h * length;
  // When kx = 0 the limits h L^2 / 2 and h L stand in for the general forms, which would divide by
  // zero.
  if (kx != 0) {
    d = h * (1 - m[0][0]) / kx;
    dp = h * m[0][1];
  }
  m[0][5] = d;
  m[1][5] = dp;
  m[4][0] = m[1][0] * d - m[0][0] * dp;
  m[4][1] = m[1][1] * d - m[0][1] * dp;
  return m;
}

Matrix6 pole_face(double beta, double h) {
  Matrix6 m = identity();
  m[1][0] = std::tan(beta) * h;
  m[3][2] = -std::tan(beta) * h;
  return m;
}

Matrix6 solenoid(double length, double k) {
  // With k = 0 the block below would divide by zero, and the limit is a drift.
  if (k == 0) return drift(length);
  Matrix6 m = identity();
  const double c = std::cos(k * length), s = std::sin(k * length);
  const double block[4][4] = {{c * c, s * c / k, s * c, s * s / k},
                              {-k * s * c, c * c, -k * s * s, s * c},
                              {-s * c, -s * s / k, c * c, s * c / k},
                              {k * s * s, -s * c, -k * s * c, c * c}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) m[i][j] = block[i][j];
  return m;
}

Matrix6 roll(double alpha) {
  Matrix6 m = identity();
  const double c = std::cos(alpha), s = std::sin(alpha);
  // The pairs (x, y) and (x', y') are both rotated by the same angle.
  for (int i = 0; i < 2; ++i) {
    m[i][i] = c;
    m[i][i + 2] = s;
    m[i + 2][i] = -s;
    m[i + 2][i + 2] = c;
  }
  return m;
}

}  // namespace standin
