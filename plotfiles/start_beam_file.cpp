/*
 * The single start-beam record is written and read in one call each: eleven floats, then four unit
 * texts. Reader and writer list the fields in the same order.
 */
#include "plotfiles/start_beam_file.h"

namespace plotfiles {

void write_start_beam_record(int unit, const StartBeamRecord& r) {
  rec::write_record(unit, r.Z, r.XMAX, r.PXMAX, r.R12X, r.YMAX, r.PYMAX, r.R34, r.D, r.DP, r.P,
                    r.DELP, r.DIM1, r.DIM2, r.DIM3, r.DIM5);
}

rec::IoStatus read_start_beam_record(int unit, rec::Alt alt, StartBeamRecord& r) {
  return rec::read_record(unit, alt, r.Z, r.XMAX, r.PXMAX, r.R12X, r.YMAX, r.PYMAX, r.R34, r.D,
                          r.DP, r.P, r.DELP, r.DIM1, r.DIM2, r.DIM3, r.DIM5);
}

}  // namespace plotfiles
