// FOR004.DAT as the plot-file builder and the display editor read it: every
// line's keyword and value taken into the display parameters.
#include "fuzz/support/fuzz_support.h"
#include "plotfiles/display_parameter_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace pf = plotfiles;
  constexpr int unit = pf::kDisplayParameterUnit;
  const fuzz::FileOnUnit file(unit, pf::kDisplayParameterFileName, {data, size},
                              rec::Form::kFormatted);
  pf::DisplayParameters parameters;
  pf::read_display_parameters(unit, parameters);
  return 0;
}
