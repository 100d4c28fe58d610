// FOR015.DAT as its readers read it: replot reads the whole file and
// restores the run from it; the display, sigmaview and elemlist read the
// header and the element columns, the ellipse viewers the later records as
// well; the fit table of the listers reads records 5 and 6.
#include "fuzz/support/fuzz_support.h"
#include "plotbuild/element_table_io.h"
#include "plotfiles/element_table_file.h"

namespace {

namespace pf = plotfiles;
constexpr int kUnit = pf::kElementTableUnit;

void read_as_replot() {
  pf::ElementTableFile file;
  if (!pf::read_table_header(kUnit, rec::kErrEndAlt, file.header).ok()) return;
  if (file.header.INDMAX < 1) return;
  if (!pf::read_table_records(kUnit, rec::kErrEndAlt, file).ok()) return;
  plotbuild::restore_from(file, fuzz::fresh_object<plotbuild::BuildRun>());
}

// The display's and the listers' reading (plotfiles::read_element_table)
// takes a short header or element record as fatal by design; here the same
// readers with alternatives, and its count check.
void read_as_lister() {
  pf::TableHeaderRecord header;
  if (!pf::read_table_header_prefix(kUnit, rec::kErrEndAlt, header).ok()) return;
  if (header.INDMAX < 1 || header.INDMAX > pf::kMaxElements) return;
  std::vector<pf::ElementColumns> elements;
  pf::read_element_columns(kUnit, rec::kErrEndAlt, header.INDMAX, elements);
}

// The ellipse viewers read the whole header and the element columns, then
// the later records in their three stretches.
void read_as_ellipse_viewer() {
  pf::ElementTableFile file;
  if (!pf::read_table_header(kUnit, rec::kErrEndAlt, file.header).ok()) return;
  if (file.header.INDMAX < 1 || file.header.INDMAX > pf::kMaxElements) return;
  if (!pf::read_element_columns(kUnit, rec::kErrEndAlt, file.header.INDMAX, file.elements).ok() ||
      !pf::read_fit_and_shift_records(kUnit, rec::kErrEndAlt, file).ok() ||
      !pf::read_longitudinal_records(kUnit, rec::kErrEndAlt, file).ok()) {
    return;
  }
  pf::read_cross_plane_records(kUnit, rec::kErrEndAlt, file);
}

void read_fit_steps() {
  for (int record = 1; record <= 4; ++record) {
    if (!rec::read_record(kUnit, rec::kErrEndAlt).ok()) return;
  }
  pf::ElementTableFile steps;
  pf::read_varied_parameter_records(kUnit, rec::kErrEndAlt, steps);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::FileOnUnit file(kUnit, pf::kElementTableFileName, {data, size},
                              rec::Form::kUnformatted);
  read_as_replot();
  rec::rewind(kUnit);
  read_as_lister();
  rec::rewind(kUnit);
  read_as_ellipse_viewer();
  rec::rewind(kUnit);
  read_fit_steps();
  return 0;
}
