/*
 * Reads and writes the unformatted records of the aperture file, each with its fields in the same
 * order for reading and writing. The slit section marker is an ordinary box record, so a reader
 * tells it apart only by its first word.
 */
#include "plotfiles/aperture_file.h"

namespace plotfiles {

void write_aperture_mode(int unit, std::int32_t ICOMP) {
  rec::write_record(unit, ICOMP);
}

rec::IoStatus read_aperture_mode(int unit, rec::Alt alt, std::int32_t& ICOMP) {
  return rec::read_record(unit, alt, ICOMP);
}

void write_aperture_box(int unit, const ApertureBoxRecord& r) {
  rec::write_record(unit, r.Z1, r.Z2, r.X, r.Y);
}

rec::IoStatus read_aperture_box(int unit, rec::Alt alt, ApertureBoxRecord& r) {
  return rec::read_record(unit, alt, r.Z1, r.Z2, r.X, r.Y);
}

bool is_slit_section_marker(const ApertureBoxRecord& r) {
  // The test is strict: any box whose first word is above 1500.0 counts as the marker, and the
  // written marker uses 2000.0.
  return r.Z1 > kSlitSectionThreshold;
}

void write_slit_section_marker(int unit) {
  write_aperture_box(unit, ApertureBoxRecord{kSlitSectionMark, 0.0F, 0.0F, 0.0F});
}

void write_slit_jaw(int unit, const SlitJawRecord& r) {
  rec::write_record(unit, r.Z1, r.X, r.Y);
}

rec::IoStatus read_slit_jaw(int unit, rec::Alt alt, SlitJawRecord& r) {
  return rec::read_record(unit, alt, r.Z1, r.X, r.Y);
}

}  // namespace plotfiles
