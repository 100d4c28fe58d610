/*
 * Writes and reads one beam-line table record. DIM2 goes out four times and DIM3 twice; on
 * reading, each copy lands in the same field in turn.
 */
#include "plotfiles/beamline_table_file.h"

namespace plotfiles {

void write_beamline_table_record(int unit, const BeamlineTableRecord& r) {
  rec::write_record(unit, r.TITEL, r.LABEL, r.Z, r.DIM1, r.XMAX, r.DIM2, r.YMAX, r.DIM2, r.D,
                    r.DIM2, r.DIM3, r.DY, r.DIM2, r.DIM3);
}

rec::IoStatus read_beamline_table_record(int unit, rec::Alt alt, BeamlineTableRecord& r) {
  return rec::read_record(unit, alt, r.TITEL, r.LABEL, r.Z, r.DIM1, r.XMAX, r.DIM2, r.YMAX, r.DIM2,
                          r.D, r.DIM2, r.DIM3, r.DY, r.DIM2, r.DIM3);
}

}  // namespace plotfiles
