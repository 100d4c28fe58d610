/*
 * Writes unformatted second-order files, a default header followed by one matrix record per
 * element, and turns up to four argument strings into the codes the plot reads.
 */
#include "tests/beamview/second_order_fixture.h"

#include <array>

#include "beamview/display/second_order_mode.h"
#include "common/record.h"
#include "plotfiles/second_order_file.h"

namespace beamview_test {

void write_second_order_file(const std::string& path, const std::vector<Element>& elements) {
  constexpr int kUnit = 43;
  rec::open(kUnit, path, rec::OpenStatus::kUnknown, rec::Form::kUnformatted);
  rec::rewind(kUnit);
  plotfiles::write_second_order_header(kUnit, plotfiles::SecondOrderHeader{});
  for (const Element& e : elements) {
    plotfiles::MatrixRecord record;
    record.ITYPE = e.itype;
    record.Z = e.z;
    record.TOTROT = e.totrot;
    for (const auto& [code, value] : e.components) {
      // Code 116 splits into the digits 1, 1 and 6. The index counts from 1, hence the minus one
      // for MAT.
      const int index = plotfiles::component_index(code / 100, code / 10 % 10, code % 10);
      record.MAT[static_cast<std::size_t>(index - 1)] = value;
    }
    plotfiles::write_matrix_record(kUnit, record);
  }
  rec::close(kUnit);
}

beamview::SecondOrderCodes codes(const std::vector<std::string_view>& arguments) {
  std::array<rec::Text<3>, 4> given;
  // Arguments beyond the fourth are dropped. Missing ones leave their Text<3> default-constructed.
  for (std::size_t j = 0; j < given.size() && j < arguments.size(); ++j) given[j] = arguments[j];
  return beamview::second_order_codes(given);
}

}  // namespace beamview_test
