/*
 * Writes FOR013's three record kinds, each as one record in the fit-constraint entry layout, and
 * tells them apart on reading by the key in LABF.
 */
#include "plotfiles/fit_table_file.h"

namespace plotfiles {

void write_fit_step_record(int unit, float CHI) {
  FitConstraintEntry record;
  // All fields but the key and ZZ stay at zero.
  record.LABF = kFitStepKey;
  record.ZZ = CHI;
  write_fit_constraint_record(unit, record);
}

void write_fit_constraint_record(int unit, const FitConstraintEntry& entry) {
  rec::RecordWriter w(unit);
  put(w, entry);
  w.finish();
}

void write_no_fit_record(int unit) {
  FitConstraintEntry record;
  // Only the key is set; every real stays zero.
  record.LABF = kNoFitKey;
  write_fit_constraint_record(unit, record);
}

rec::IoStatus read_fit_table_record(int unit, rec::Alt alt, FitConstraintEntry& record) {
  rec::RecordReader r(unit, alt);
  get(r, record);
  return r.finish();
}

FitTableRecordKind fit_table_record_kind(const FitConstraintEntry& record) {
  // Any key but the two reserved ones, blank included, counts as a constraint label.
  if (record.LABF == kFitStepKey) return FitTableRecordKind::kStep;
  if (record.LABF == kNoFitKey) return FitTableRecordKind::kNoFit;
  return FitTableRecordKind::kConstraint;
}

}  // namespace plotfiles
