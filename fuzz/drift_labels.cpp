// FOR010.DAT as the display reads it: the flag record, then drift labels to
// the end of the file.
#include "fuzz/support/fuzz_support.h"
#include "plotfiles/drift_label_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace pf = plotfiles;
  constexpr int unit = pf::kDriftLabelUnit;
  const fuzz::FileOnUnit file(unit, pf::kDriftLabelFileName, {data, size}, rec::Form::kUnformatted);
  pf::DriftLabelFlagRecord flags;
  if (!pf::read_drift_label_flags(unit, rec::kErrEndAlt, flags).ok()) return 0;
  pf::DriftLabelRecord label;
  fuzz::read_all([&] { return pf::read_drift_label(unit, rec::kErrEndAlt, label).ok(); });
  return 0;
}
