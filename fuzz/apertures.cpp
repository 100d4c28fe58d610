// FOR008.DAT as the display reads it: the mode record, box records up to the
// slit section marker, then slit jaws, each list to the end of the file.
#include "fuzz/support/fuzz_support.h"
#include "plotfiles/aperture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace pf = plotfiles;
  constexpr int unit = pf::kApertureUnit;
  const fuzz::FileOnUnit file(unit, pf::kApertureFileName, {data, size}, rec::Form::kUnformatted);
  std::int32_t ICOMP = 0;
  if (pf::read_aperture_mode(unit, rec::kErrEndAlt, ICOMP) != 0) return 0;
  pf::ApertureBoxRecord box;
  const auto read_box = [&] {
    const int status = pf::read_aperture_box(unit, rec::kErrEndAlt, box);
    return status == 0 && pf::is_slit_section_marker(box) ? 1 : status;
  };
  if (fuzz::read_all(read_box) != 1) return 0;
  pf::SlitJawRecord jaw;
  fuzz::read_all([&] { return pf::read_slit_jaw(unit, rec::kErrEndAlt, jaw); });
  return 0;
}
