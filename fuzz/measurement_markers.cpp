// FOR014.DAT as the display reads it: the flag record, then markers to the
// end of the file.
#include "fuzz/support/fuzz_support.h"
#include "plotfiles/measurement_marker_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace pf = plotfiles;
  constexpr int unit = pf::kMeasurementMarkerUnit;
  const fuzz::FileOnUnit file(unit, pf::kMeasurementMarkerFileName, {data, size},
                              rec::Form::kUnformatted);
  pf::MeasurementFlagRecord flags;
  if (!pf::read_measurement_flags(unit, rec::kErrEndAlt, flags).ok()) return 0;
  pf::MeasurementMarkerRecord marker;
  fuzz::read_all([&] { return pf::read_measurement_marker(unit, rec::kErrEndAlt, marker).ok(); });
  return 0;
}
