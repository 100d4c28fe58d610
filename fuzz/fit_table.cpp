// FOR013.DAT as the listers read it: 28-byte records to the end of the file.
#include "fuzz/support/fuzz_support.h"
#include "plotfiles/fit_table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace pf = plotfiles;
  constexpr int unit = pf::kFitTableUnit;
  const fuzz::FileOnUnit file(unit, pf::kFitTableFileName, {data, size}, rec::Form::kUnformatted);
  pf::FitConstraintEntry record;
  fuzz::read_all([&] { return pf::read_fit_table_record(unit, rec::kErrEndAlt, record).ok(); });
  return 0;
}
