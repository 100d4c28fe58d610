/*
 * Writes and reads FOR017's one record of ten reals. Both calls list the fields in file order,
 * SAVE1 first and DELP last.
 */
#include "plotfiles/initial_beam_file.h"

namespace plotfiles {

void write_initial_beam_record(int unit, const InitialBeamRecord& r) {
  rec::write_record(unit, r.SAVE1, r.SAVE2, r.YMAX, r.PYMAX, r.SAVE3, r.R34, r.D, r.DP, r.P,
                    r.DELP);
}

rec::IoStatus read_initial_beam_record(int unit, rec::Alt alt, InitialBeamRecord& r) {
  return rec::read_record(unit, alt, r.SAVE1, r.SAVE2, r.YMAX, r.PYMAX, r.SAVE3, r.R34, r.D, r.DP,
                          r.P, r.DELP);
}

}  // namespace plotfiles
