// Piecewise cubic Hermite interpolation in 32-bit reals.
//
// splint evaluates with the node slopes given in YA; splini1 first sets YA by
// local parabolas through neighbouring nodes, splini2 by an Akima-type rule,
// and both then evaluate like splint.  Nodes X are strictly ascending.  The
// result is the value at XX; with NDER > 0 the first min(NDER, 3) derivatives
// go to DER.  A point outside X(1)..X(N) gives 0.0 and leaves DER alone.
#pragma once

#include <array>
#include <cstdint>

namespace plotbuild {

using Derivatives = std::array<float, 3>;

float splint(std::int32_t NDER, std::int32_t N, const float* X, const float* Y, const float* YA,
             float XX, Derivatives& DER);
float splini1(std::int32_t NDER, std::int32_t N, const float* X, const float* Y, float* YA,
              float XX, Derivatives& DER);
float splini2(std::int32_t NDER, std::int32_t N, const float* X, const float* Y, float* YA,
              float XX, Derivatives& DER);

}  // namespace plotbuild
