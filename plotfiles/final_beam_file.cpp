/*
 * Writes and reads FOR016's single record of sixteen reals. Both calls list the fields in file
 * order and must change together.
 */
#include "plotfiles/final_beam_file.h"

namespace plotfiles {

void write_final_beam_record(int unit, const FinalBeamRecord& r) {
  rec::write_record(unit, r.XMAX, r.PXMAX, r.YMAX, r.PYMAX, r.DELP, r.P, r.R12X, r.R34, r.D, r.DP,
                    r.DY, r.DPY, r.X0, r.X0P, r.Y0, r.Y0P);
}

rec::IoStatus read_final_beam_record(int unit, rec::Alt alt, FinalBeamRecord& r) {
  return rec::read_record(unit, alt, r.XMAX, r.PXMAX, r.YMAX, r.PYMAX, r.DELP, r.P, r.R12X, r.R34,
                          r.D, r.DP, r.DY, r.DPY, r.X0, r.X0P, r.Y0, r.Y0P);
}

}  // namespace plotfiles
