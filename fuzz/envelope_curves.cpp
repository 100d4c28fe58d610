// FOR007.DAT as the display reads it: the flag record, then as many samples
// as it counts.
#include "fuzz/support/fuzz_support.h"
#include "plotfiles/envelope_curve_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace pf = plotfiles;
  const fuzz::FileOnUnit file(pf::kEnvelopeCurveUnit, pf::kEnvelopeCurveFileName, {data, size},
                              rec::Form::kUnformatted);
  pf::EnvelopeFlagRecord flags;
  if (!pf::read_envelope_flags(pf::kEnvelopeCurveUnit, rec::kErrEndAlt, flags).ok()) return 0;
  std::vector<pf::EnvelopeSample> samples;
  pf::read_envelope_samples(pf::kEnvelopeCurveUnit, rec::kErrEndAlt, flags.IPOIN, samples);
  return 0;
}
