/*
 * Loads the magnet calibration file into a fixed table and finds the entry for one element. The
 * loader opens the unit, reads one entry per line until the table is full or a read fails, and
 * then tries one more line to catch an overfull file. It closes the unit and reports the end of
 * the file as success. The lookup scans the entries in file order and takes the first match,
 * either by label or as a generic entry.
 */
#include "calibration/quad_calibration_file.h"

namespace calibration {
namespace {

rec::IoStatus read_entry(CalibrationEntry& e, rec::Alt alt) {
  Calibration& c = e.coefficients;
  return rec::read(kCalibrationUnit, kCalibrationLayout, alt, e.qtyp, e.qlab, e.leff, e.ja, c.a0,
                   c.a1, c.a2, c.a3, c.j0, c.jmax, c.dmax);
}

}  // namespace

rec::IoStatus read_quad_calibration_file(CalibrationTable& table, rec::Alt alt) {
  table.count = 0;
  rec::IoStatus status = rec::open(kCalibrationUnit, kCalibrationFileName, rec::OpenStatus::kOld,
                                   rec::Form::kFormatted, rec::Access::kSequential, alt);
  if (!status.ok()) return status;
  // Every line is read with this alternative, so the end of the file returns as a status and ends
  // the loop instead of ending the program. The return statement then turns that status into kOk.
  const rec::Alt line_alt{alt.err, true};
  while (table.count < kCalibrationCapacity) {
    status = read_entry(table.entries[table.count], line_alt);
    if (!status.ok()) break;
    ++table.count;
  }
  // A loop that stopped on capacity with a good status may leave lines unread, so one spare read
  // tells a full file from an overfull one.
  if (status.ok()) {
    CalibrationEntry extra;
    status = read_entry(extra, line_alt);
    if (status.ok()) rec::stop("FILE QUADS.CAL OVERFLOW");
  }
  rec::close(kCalibrationUnit);
  return status.end_of_file() ? rec::kOk : status;
}

const CalibrationEntry* calibration_lookup(const CalibrationTable& table, const rec::Text<4>& label,
                                           float length, float aperture) {
  // Rounds to the integers stored in the file, e.g. a length of 0.4004 m gives nint(400.4) = 400
  // and an aperture of 32.46 mm gives nint(324.6) = 325.
  const std::int32_t length_mm = nint(1000.0f * length);
  const std::int32_t aperture_tenths = nint(10.0f * aperture);
  for (int i = 0; i < table.count; ++i) {
    const CalibrationEntry& e = table.entries[i];
    if (e.qlab == label) return &e;
    if (e.qlab == kGenericLabel && e.ja == aperture_tenths && e.leff == length_mm) return &e;
  }
  return nullptr;
}

}  // namespace calibration
