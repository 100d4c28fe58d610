// FOR002.DAT as the plot-file builder reads it: the header with its unit
// words, then the element records turned into the element table, and the
// rolled-frame correction of the table.
#include "fuzz/support/fuzz_support.h"
#include "plotbuild/element_records.h"
#include "plotfiles/element_trace_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace pf = plotfiles;
  constexpr int unit = pf::kElementTraceUnit;
  const fuzz::FileOnUnit file(unit, pf::kElementTraceFileName, {data, size},
                              rec::Form::kUnformatted);
  pf::TraceHeaderRecord header;
  if (!pf::read_trace_header(unit, rec::kErrEndAlt, header).ok()) return 0;
  plotbuild::BuildRun& run = fuzz::fresh_object<plotbuild::BuildRun>();
  plotbuild::take_unit_tags(header, run.units);
  plotbuild::read_element_records(unit, run);
  plotbuild::rotated_frame_correction(run.table);
  return 0;
}
