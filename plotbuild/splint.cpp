/*
 * Interpolates tabulated data with piecewise cubics that match the given values and slopes at the
 * nodes. splint evaluates one piece and up to three derivatives. parabola_slopes and akima_slopes
 * derive node slopes, and splini1 and splini2 write them into YA before calling splint. The node
 * abscissas must strictly ascend, since the search bisects on them and each piece divides by its
 * width.
 */
#include "plotbuild/splint.h"

#include <algorithm>
#include <cmath>

namespace plotbuild {
namespace {

// Slopes of the parabolas through each node and its neighbours.
void parabola_slopes(std::int32_t N, const float* X, const float* Y, float* YA) {
  if (N <= 0) return;
  if (N == 1) {
    YA[0] = 0.0F;
    return;
  }
  if (N == 2) {
    YA[0] = YA[1] = (Y[1] - Y[0]) / (X[1] - X[0]);
    return;
  }
  {
    // For three or more nodes, each slope is the derivative, taken at the node, of the parabola
    // through three neighbouring nodes. For example, Y = X² at X = 0, 1, 2 gives slopes 0, 2 and
    // 4.
    const float X12 = X[0] - X[1];
    const float X13 = X[0] - X[2];
    const float X23 = X[1] - X[2];
    YA[0] = (Y[0] - Y[1] * X13 / X23) / X12 + (Y[2] * X12 / X23 + Y[0]) / X13;
  }
  for (std::int32_t i = 1; i < N - 1; ++i) {
    const float X12 = X[i - 1] - X[i];
    const float X23 = X[i] - X[i + 1];
    const float X13 = X[i - 1] - X[i + 1];
    YA[i] = (X23 * Y[i - 1] / X13 - Y[i]) / X12 + (Y[i] - X12 * Y[i + 1] / X13) / X23;
  }
  const std::int32_t n = N - 1;
  const float X32 = X[n] - X[n - 1];
  const float X31 = X[n] - X[n - 2];
  const float X21 = X[n - 1] - X[n - 2];
  YA[n] = (Y[n] - Y[n - 1] * X31 / X21) / X32 + (Y[n - 2] * X32 / X21 + Y[n]) / X31;
}

// (right * F1 + left * F2) / (F1 + F2), or the plain mean of the two chord
// slopes when both weights vanish.
float weighted(float left, float right, float F1, float F2) {
  if (F1 + F2 == 0.0F) return (left + right) * 0.5F;
  return (right * F1 + left * F2) / (F1 + F2);
}

// Akima-type slopes from the chord slopes S(i) = (Y(i+1) - Y(i)) / (X(i+1) - X(i)).
void akima_slopes(std::int32_t N, const float* X, const float* Y, float* YA) {
  // Fewer than four nodes give too few chords for the weights, so the parabola slopes are used.
  if (N <= 3) {
    parabola_slopes(N, X, Y, YA);
    return;
  }
  auto S = [&](std::int32_t i) { return (Y[i] - Y[i - 1]) / (X[i] - X[i - 1]); };  // 1-based
  // The end slopes extrapolate the chords linearly as (3·S1 − S2)/2, and likewise at the far end.
  YA[0] = (3.0F * S(1) - S(2)) * 0.5F;
  YA[1] = weighted(S(1), S(2), std::fabs(S(1) - S(2)), std::fabs(S(2) - S(3)));
  for (std::int32_t I = 3; I <= N - 2; ++I) {
    // F1 and F2 are both zero exactly when these two pairs of chords are equal, so this branch
    // keeps the weighted form from 0/0. For example, chords 1, 1, 3, 3 give the mean 2.
    if (S(I - 2) == S(I - 1) && S(I) == S(I + 1)) {
      YA[I - 1] = (S(I - 1) + S(I)) * 0.5F;
    } else {
      // F1, the change between the chords to the right, weights the left chord, and F2 weights the
      // right one. The slope therefore leans toward the side whose chords change less.
      const float F1 = std::fabs(S(I + 1) - S(I));
      const float F2 = std::fabs(S(I - 1) - S(I - 2));
      YA[I - 1] = (S(I - 1) * F1 + S(I) * F2) / (F1 + F2);
    }
  }
  YA[N - 2] =
      weighted(S(N - 1), S(N - 2), std::fabs(S(N - 1) - S(N - 2)), std::fabs(S(N - 2) - S(N - 3)));
  YA[N - 1] = (3.0F * S(N - 1) - S(N - 2)) * 0.5F;
}

}  // namespace

float splint(std::int32_t NDER, std::int32_t N, const float* X, const float* Y, const float* YA,
             float XX, Derivatives& DER) {
  if (N <= 0) return 0.0F;
  // NDER above 3 is capped at 3; NDER 0 or less writes no derivative.
  const std::int32_t orders = std::min(NDER, 3);
  if (N == 1) {
    for (std::int32_t k = 0; k < orders; ++k) DER[k] = 0.0F;
    return Y[0];
  }
  // Outside the nodes the result is 0 and DER is left unchanged.
  if (XX < X[0] || XX > X[N - 1]) return 0.0F;
  // IL and IH are 1-based and bracket XX; an exact node hit ends the search with XX at the left
  // node.
  std::int32_t IL = 1;
  std::int32_t IH = N;
  while (IH - IL != 1) {
    const std::int32_t I = (IL + IH) / 2;
    if (XX < X[I - 1]) {
      IH = I;
    } else if (XX == X[I - 1]) {
      IL = I;
      IH = I + 1;
      break;
    } else {
      IL = I;
    }
  }
  const float X1 = X[IL - 1];
  const float X2 = X[IH - 1];
  const float Y1 = Y[IL - 1];
  const float Y2 = Y[IH - 1];
  const float Y1A = YA[IL - 1];
  const float Y2A = YA[IH - 1];
  const float DX = X2 - X1;
  const float DY = Y2 - Y1;
  const float U = (XX - X1) / DX;
  const float U2 = U * U;
  const float U3 = U2 * U;
  const float DX2 = DX * DX;
  const float DX3 = DX2 * DX;
  const float YB4 = 3.0F * DY - DX * (2.0F * Y1A + Y2A);
  const float YB2 = DX * (Y1A + Y2A) - 2.0F * DY;
  // U runs from 0 to 1 across the piece. At U = 1 the value is Y1 + DY = Y2 and the first
  // derivative is Y2A, so neighbouring pieces join with matching value and slope.
  const float value = ((U * DX * Y1A + Y1) + U2 * YB4) + U3 * YB2;
  if (orders >= 1) DER[0] = (2.0F * U / DX) * YB4 + Y1A + (3.0F * U2 / DX) * YB2;
  if (orders >= 2) DER[1] = (2.0F / DX2) * YB4 + (6.0F * U / DX2) * YB2;
  if (orders >= 3) DER[2] = (6.0F / DX3) * YB2;
  return value;
}

float splini1(std::int32_t NDER, std::int32_t N, const float* X, const float* Y, float* YA,
              float XX, Derivatives& DER) {
  // YA is overwritten with the new slopes, so it must hold N entries.
  parabola_slopes(N, X, Y, YA);
  return splint(NDER, N, X, Y, YA, XX, DER);
}

float splini2(std::int32_t NDER, std::int32_t N, const float* X, const float* Y, float* YA,
              float XX, Derivatives& DER) {
  akima_slopes(N, X, Y, YA);
  return splint(NDER, N, X, Y, YA, XX, DER);
}

}  // namespace plotbuild
