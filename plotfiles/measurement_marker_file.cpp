/*
 * Writes and reads FOR014's flag record and its marker records, three integers each. The flag
 * record comes first, then one record per marker.
 */
#include "plotfiles/measurement_marker_file.h"

namespace plotfiles {

void write_measurement_flags(int unit, const MeasurementFlagRecord& r) {
  rec::write_record(unit, r.MEASX, r.MEASY, r.MEASD);
}

rec::IoStatus read_measurement_flags(int unit, rec::Alt alt, MeasurementFlagRecord& r) {
  return rec::read_record(unit, alt, r.MEASX, r.MEASY, r.MEASD);
}

void write_measurement_marker(int unit, const MeasurementMarkerRecord& r) {
  rec::write_record(unit, r.ITYP, r.IXP, r.IYP);
}

rec::IoStatus read_measurement_marker(int unit, rec::Alt alt, MeasurementMarkerRecord& r) {
  return rec::read_record(unit, alt, r.ITYP, r.IXP, r.IYP);
}

}  // namespace plotfiles
