// FOR000.DAT, the second-order transfer data of a run, and its kept copies
// FOR000.DAT.n: a header record, then one matrix record per element in
// beam-line order, to the end of the file.
//
// A matrix record holds five rows of 21 components, one row per beam
// coordinate x, x', y, y', l.  Within a row the component for the initial
// beam parameters j <= k stands at position k(k-1)/2 + j.  Each value is
// already multiplied by the initial beam parameters Xj and Xk.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kSecondOrderUnit = 0;
inline constexpr std::string_view kSecondOrderFileName = "FOR000.DAT";

inline constexpr int kMatrixRows = 5;
inline constexpr int kRowComponents = 21;
inline constexpr int kMatrixComponents = kMatrixRows * kRowComponents;

// The header: eleven words that readers take and do not use.
struct SecondOrderHeader {
  std::array<rec::Text<4>, 11> XDIME;
};

// One element, 436 bytes.
struct MatrixRecord {
  std::int32_t ITYPE = 0;  // type code of the element
  float Z = 0;             // position along the beam line, m
  rec::Text<4> LABEL;      // four blanks for none
  float TOTROT = 0;        // roll of the beam-line frame about the beam axis, degrees
  std::array<float, kMatrixComponents> MAT{};  // MAT(1..105) at MAT[0..104]
};

rec::IoStatus read_second_order_header(int unit, rec::Alt alt, SecondOrderHeader& header);
void write_second_order_header(int unit, const SecondOrderHeader& header);

// Status 0, -1 at the end of the file, or an error (a short record among them).
rec::IoStatus read_matrix_record(int unit, rec::Alt alt, MatrixRecord& record);
void write_matrix_record(int unit, const MatrixRecord& record);

// Position 1..21 within a row of the component for j <= k (1..6).
constexpr int component_position(int j, int k) {
  return k * (k - 1) / 2 + j;
}

// Index 1..105 in MAT of the component Tijk.
constexpr int component_index(int i, int j, int k) {
  return (i - 1) * kRowComponents + component_position(j, k);
}

struct ComponentPair {
  int j;
  int k;
};

// The pair (j, k) of a position n in 1..21.
ComponentPair component_pair(int n);

struct RowChoice {
  int row;   // 1..5
  int sign;  // +1 or -1
};

// The row and sign from which the component of coordinate i (1..5) is taken
// at an element whose frame is rolled by `totrot` degrees: only the whole
// degrees 180, -180, 90 and -90 (truncated toward zero) change anything.
RowChoice row_rule(float totrot, int i);

// The component Tijk (j <= k) shown for coordinate i at this element: taken
// from the row that the element's roll gives, with its sign.
float component_value(const MatrixRecord& record, int i, int j, int k);

}  // namespace plotfiles
