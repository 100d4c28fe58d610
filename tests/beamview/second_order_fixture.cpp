#include "tests/beamview/second_order_fixture.h"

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
      const int index = plotfiles::component_index(code / 100, code / 10 % 10, code % 10);
      record.MAT[static_cast<std::size_t>(index - 1)] = value;
    }
    plotfiles::write_matrix_record(kUnit, record);
  }
  rec::close(kUnit);
}

beamview::SecondOrderCodes codes(const std::vector<std::string_view>& arguments) {
  beamview::SecondOrderCodes inf;
  for (std::size_t c = 0; c < inf.size(); ++c) inf[c] = '\0';
  for (std::size_t item = 0; item < 4; ++item) {
    const std::string_view given = item < arguments.size() ? arguments[item] : "";
    rec::text_assign(inf.span().subspan(4 * item + 1, 3), given.substr(0, 3));
  }
  return inf;
}

}  // namespace beamview_test
