/*
 * The header and matrix records are read and written field by field through rec's unformatted
 * record I/O. The helpers map between a row position and its pair (j, k), and pick the row and
 * sign that an element's roll gives. component_value combines these to fetch one displayed
 * component.
 */
#include "plotfiles/second_order_file.h"

#include <cmath>

namespace plotfiles {

rec::IoStatus read_second_order_header(int unit, rec::Alt alt, SecondOrderHeader& header) {
  return rec::read_record(unit, alt, header.XDIME);
}

void write_second_order_header(int unit, const SecondOrderHeader& header) {
  rec::write_record(unit, header.XDIME);
}

rec::IoStatus read_matrix_record(int unit, rec::Alt alt, MatrixRecord& record) {
  return rec::read_record(unit, alt, record.ITYPE, record.Z, record.LABEL, record.TOTROT,
                          record.MAT);
}

void write_matrix_record(int unit, const MatrixRecord& record) {
  rec::write_record(unit, record.ITYPE, record.Z, record.LABEL, record.TOTROT, record.MAT);
}

ComponentPair component_pair(int n) {
  // k - 1 is the largest q whose triangular number q(q+1)/2 lies below n.
  int q = 0;
  while (q < 5 && (q + 1) * (q + 2) / 2 < n) ++q;
  return {n - q * (q + 1) / 2, q + 1};
}

RowChoice row_rule(float totrot, int i) {
  // Row 5 is never swapped or negated by any roll.
  if (i == 5) return {5, 1};
  const float whole = std::trunc(totrot);
  if (whole == 180.0f || whole == -180.0f) return {i, -1};
  // At ±90 degrees the x and y rows trade places: rows 1 and 2 go to 3 and 4 and back, with
  // opposite signs for the two directions.
  if (whole == 90.0f) return i <= 2 ? RowChoice{i + 2, -1} : RowChoice{i - 2, 1};
  if (whole == -90.0f) return i <= 2 ? RowChoice{i + 2, 1} : RowChoice{i - 2, -1};
  return {i, 1};
}

float component_value(const MatrixRecord& record, int i, int j, int k) {
  const RowChoice choice = row_rule(record.TOTROT, i);
  const int index = component_index(choice.row, j, k);
  // MAT is stored from index 0, so the 1-based index drops by one.
  return static_cast<float>(choice.sign) * record.MAT[static_cast<std::size_t>(index - 1)];
}

}  // namespace plotfiles
