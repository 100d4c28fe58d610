/*
 * Reads and writes the drift label file: one flag record with ISPEZ and ILABS, then ZP and LABEL
 * for each labelled drift, in the same field order both ways.
 */
#include "plotfiles/drift_label_file.h"

namespace plotfiles {

void write_drift_label_flags(int unit, const DriftLabelFlagRecord& r) {
  rec::write_record(unit, r.ISPEZ, r.ILABS);
}

rec::IoStatus read_drift_label_flags(int unit, rec::Alt alt, DriftLabelFlagRecord& r) {
  return rec::read_record(unit, alt, r.ISPEZ, r.ILABS);
}

void write_drift_label(int unit, const DriftLabelRecord& r) {
  rec::write_record(unit, r.ZP, r.LABEL);
}

rec::IoStatus read_drift_label(int unit, rec::Alt alt, DriftLabelRecord& r) {
  return rec::read_record(unit, alt, r.ZP, r.LABEL);
}

}  // namespace plotfiles
