// FOR008.DAT as the display reads it: the mode record, box records up to the
// slit section marker, then slit jaws, each list to the end of the file.
#include "fuzz/support/fuzz_support.h"
#include "plotfiles/aperture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace pf = plotfiles;
  constexpr int unit = pf::kApertureUnit;
  const fuzz::FileOnUnit file(unit, pf::kApertureFileName, {data, size}, rec::Form::kUnformatted);
  std::int32_t ICOMP = 0;
  if (!pf::read_aperture_mode(unit, rec::kErrEndAlt, ICOMP).ok()) return 0;
  pf::ApertureBoxRecord box;
  bool marker = false;
  fuzz::read_all([&] {
    if (!pf::read_aperture_box(unit, rec::kErrEndAlt, box).ok()) return false;
    marker = pf::is_slit_section_marker(box);
    return !marker;
  });
  if (!marker) return 0;
  pf::SlitJawRecord jaw;
  fuzz::read_all([&] { return pf::read_slit_jaw(unit, rec::kErrEndAlt, jaw).ok(); });
  return 0;
}
