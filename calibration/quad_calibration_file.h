// QUADS.CAL, the magnet calibration file the user maintains: one calibration
// entry per line, read through unit 50 with a fixed layout, at most 100
// entries; and the lookup that finds an element's entry.
#pragma once

#include <array>
#include <cstdint>

#include "calibration/calibration.h"
#include "common/record.h"

namespace calibration {

constexpr int kCalibrationUnit = 50;
constexpr int kCalibrationCapacity = 100;
constexpr const char* kCalibrationFileName = "QUADS.CAL";
constexpr const char* kCalibrationLayout = "(1X,A4,2X,A4,2X,I4,2X,I4,7F7.1)";
// The label of a generic entry, matched by length and aperture.
constexpr const char* kGenericLabel = "%%%%";

struct CalibrationEntry {
  rec::Text<4> qtyp;         // magnet type, carried only
  rec::Text<4> qlab;         // element label, or "%%%%" for a generic entry
  std::int32_t leff = 0;     // effective length, mm
  std::int32_t ja = 0;       // aperture, tenths of a mm
  Calibration coefficients;  // a0, a1, a2, a3, j0, jmax, dmax
};

struct CalibrationTable {
  std::array<CalibrationEntry, kCalibrationCapacity> entries;
  int count = 0;
};

// Reads QUADS.CAL whole into `table`.  Open and read failures that `alt`
// covers come back as the status (the table then holds the lines read so
// far); others are fatal.  A 101st line stops the program with
// "FILE QUADS.CAL OVERFLOW".
rec::IoStatus read_quad_calibration_file(CalibrationTable& table, rec::Alt alt);

// The first entry in file order whose label equals `label`, or which is
// generic with the element's length (m) and aperture (mm) after rounding to
// mm and tenths of a mm; null when none matches (the default calibration).
const CalibrationEntry* calibration_lookup(const CalibrationTable& table, const rec::Text<4>& label,
                                           float length, float aperture);

}  // namespace calibration
