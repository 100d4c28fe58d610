/*
 * Each entry is one unformatted record. DIM2 is written after X0A and again after Y0A. The reader
 * lists it twice too, so the second value read is the one kept.
 */
#include "plotfiles/shift_table_file.h"

namespace plotfiles {

void write_shift_table_record(int unit, const ShiftTableRecord& r) {
  rec::write_record(unit, r.TITEL, r.LABEL, r.X0A, r.DIM2, r.X0PA, r.Y0A, r.DIM2, r.Y0PA, r.Z);
}

rec::IoStatus read_shift_table_record(int unit, rec::Alt alt, ShiftTableRecord& r) {
  return rec::read_record(unit, alt, r.TITEL, r.LABEL, r.X0A, r.DIM2, r.X0PA, r.Y0A, r.DIM2, r.Y0PA,
                          r.Z);
}

}  // namespace plotfiles
