// QUADS.CAL as the listers and the display read it: every entry, the lookup
// of each entry by its label and as a generic entry by its length and
// aperture, and the conversion of a field to a DAC value and back by the
// entry found.
#include <algorithm>

#include "calibration/quad_calibration_file.h"
#include "fuzz/support/fuzz_support.h"

namespace {

// Reading a 101st entry ends the program by design.
bool within_capacity(std::string_view text) {
  return std::count(text.begin(), text.end(), '\n') <= calibration::kCalibrationCapacity;
}

void convert(const calibration::CalibrationEntry* entry) {
  const calibration::Calibration c =
      entry == nullptr ? calibration::Calibration{} : entry->coefficients;
  std::int32_t idac = 0;
  float amps = 0;
  calibration::getdac(c.a1, idac, amps, c);
  calibration::getfield(idac, c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!within_capacity(fuzz::as_text({data, size}))) return 0;
  const fuzz::InWorkDir here;
  fuzz::put_file(calibration::kCalibrationFileName, {data, size});
  calibration::CalibrationTable table;
  if (!calibration::read_quad_calibration_file(table, rec::kErrAlt).ok()) return 0;
  for (int i = 0; i < table.count; ++i) {
    const calibration::CalibrationEntry& e = table.entries[i];
    convert(calibration::calibration_lookup(table, e.qlab, 0.001f * static_cast<float>(e.leff),
                                            0.1f * static_cast<float>(e.ja)));
    convert(calibration::calibration_lookup(table, "    ", 0.001f * static_cast<float>(e.leff),
                                            0.1f * static_cast<float>(e.ja)));
  }
  return 0;
}
