// FOR009.DAT as the display reads it: the header and title lines, the title
// height and the value-display flag, magnet label lines up to the slit
// section marker, then slit label lines, each list to the end of the file.
#include "fuzz/support/fuzz_support.h"
#include "plotfiles/plot_label_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace pf = plotfiles;
  constexpr int unit = pf::kPlotLabelUnit;
  const fuzz::FileOnUnit file(unit, pf::kPlotLabelFileName, {data, size}, rec::Form::kFormatted);
  rec::Text<90> header;
  rec::Text<90> title;
  std::int32_t IYTIT = 0;
  std::int32_t ISPEZ2 = 0;
  if (!pf::read_plot_text_line(unit, rec::kErrEndAlt, header).ok() ||
      !pf::read_plot_text_line(unit, rec::kErrEndAlt, title).ok() ||
      !pf::read_plot_integer_line(unit, rec::kErrEndAlt, IYTIT).ok() ||
      !pf::read_plot_integer_line(unit, rec::kErrEndAlt, ISPEZ2).ok()) {
    return 0;
  }
  pf::ShownLabelLine line;
  bool marker = false;
  fuzz::read_all([&] {
    if (!pf::read_shown_magnet_label(unit, rec::kErrEndAlt, line).ok()) return false;
    marker = line.p > pf::kSlitLabelThreshold;
    return !marker;
  });
  if (!marker) return 0;
  fuzz::read_all([&] { return pf::read_shown_slit_label(unit, rec::kErrEndAlt, line).ok(); });
  return 0;
}
