// FOR011.DAT as the listers read it: magnet records to the end of the file,
// each in the form its kind gives it.
#include "fuzz/support/fuzz_support.h"
#include "plotfiles/magnet_table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace pf = plotfiles;
  constexpr int unit = pf::kMagnetTableUnit;
  const fuzz::FileOnUnit file(unit, pf::kMagnetTableFileName, {data, size},
                              rec::Form::kUnformatted);
  pf::MagnetTableRecord record;
  fuzz::read_all([&] { return pf::read_magnet_table_record(unit, rec::kErrEndAlt, record).ok(); });
  return 0;
}
