// FOR002.DAT in the second computation's listing form, as the element
// listers read it: the title line and the test for the binary form, then
// every line, the element lines written out as the listers write them.
#include "listers/elemlist/element_listing.h"

#include "fuzz/support/fuzz_support.h"
#include "listers/elemlist/type2.h"
#include "plotfiles/element_trace_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace pf = plotfiles;
  constexpr int unit = pf::kElementTraceUnit;
  const fuzz::FileOnUnit file(unit, pf::kElementTraceFileName, {data, size}, rec::Form::kFormatted);
  rec::rewind(rec::kStdOutUnit);
  elemlist::ListingLine title;
  if (!rec::read(unit, "(A)", rec::kErrEndAlt, title).ok()) return 0;
  if (elemlist::is_binary_trace(title)) return 0;
  rec::write(rec::kStdOutUnit, "(1X,A,/,/)", elemlist::report_title(title));
  elemlist::ListingLine line;
  bool plotted = false;
  fuzz::read_all([&] {
    if (!rec::read(unit, "(A)", rec::kErrEndAlt, line).ok()) return false;
    plotted = plotted || elemlist::is_plot_page_start(line);
    if (plotted && elemlist::is_element_line(line)) {
      line[0] = ' ';
      elemlist::type2(rec::kStdOutUnit, line);
    }
    return true;
  });
  return 0;
}
