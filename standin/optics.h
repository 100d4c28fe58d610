// First-order transfer matrices in SI units: coordinates x [m], x' [rad],
// y [m], y' [rad], l [m], dp/p [1].
#pragma once

#include <array>

namespace standin {

using Matrix6 = std::array<std::array<double, 6>, 6>;
using Vector6 = std::array<double, 6>;

// Units of the result files per coordinate: mm, mrad, mm, mrad, cm, percent.
inline constexpr Vector6 kFileUnits = {1e3, 1e3, 1e3, 1e3, 1e2, 1e2};

Matrix6 identity();
Matrix6 multiply(const Matrix6& a, const Matrix6& b);
Vector6 apply_matrix(const Matrix6& m, const Vector6& v);
// a * s * transpose(a)
Matrix6 similarity(const Matrix6& a, const Matrix6& s);

// Magnetic rigidity in kG m of a momentum in GeV/c.
double rigidity(double momentum);

Matrix6 drift(double length);
// k in 1/m^2, positive focusing in x.
Matrix6 quadrupole(double length, double k);
// Sector bend of curvature h = 1/rho (1/m) and field index n.
Matrix6 bend(double length, double h, double n);
// Thin pole-face rotation by beta (rad) at a bend of curvature h.
Matrix6 pole_face(double beta, double h);
// Solenoid with k = B / (2 B rho) in 1/m.
Matrix6 solenoid(double length, double k);
// Rotation of the coordinate frame about the beam axis by alpha (rad).
Matrix6 roll(double alpha);

}  // namespace standin
