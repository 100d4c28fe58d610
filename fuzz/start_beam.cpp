// FOR012.DAT as the listers read it: its one record.
#include "fuzz/support/fuzz_support.h"
#include "plotfiles/start_beam_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace pf = plotfiles;
  constexpr int unit = pf::kStartBeamUnit;
  const fuzz::FileOnUnit file(unit, pf::kStartBeamFileName, {data, size}, rec::Form::kUnformatted);
  pf::StartBeamRecord record;
  pf::read_start_beam_record(unit, rec::kErrEndAlt, record);
  return 0;
}
