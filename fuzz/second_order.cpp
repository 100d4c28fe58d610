// FOR000.DAT as secordtab reads it: the header, then matrix records to the
// end of the file; of each record the row of every coordinate that the
// roll of the frame selects, and the six largest components of that row.
#include <algorithm>

#include "fuzz/support/fuzz_support.h"
#include "listers/secordtab/component_picks.h"
#include "plotfiles/second_order_file.h"

namespace {

namespace pf = plotfiles;
constexpr int kUnit = pf::kSecondOrderUnit;

void pick_components(const pf::MatrixRecord& record) {
  for (int i = 1; i <= pf::kMatrixRows; ++i) {
    const pf::RowChoice choice = pf::row_rule(record.TOTROT, i);
    fuzz::expect(choice.row >= 1 && choice.row <= pf::kMatrixRows, "row rule outside the rows");
    std::array<float, pf::kRowComponents> row{};
    std::copy_n(record.MAT.begin() + (choice.row - 1) * pf::kRowComponents, row.size(),
                row.begin());
    const secordtab::RowPicks picks = secordtab::pick_largest(row);
    for (int n = 0; n < picks.count; ++n) {
      const pf::ComponentPair pair = pf::component_pair(picks.picks[n].position);
      fuzz::expect(pair.j >= 1 && pair.j <= pair.k && pair.k <= 6, "component pair out of range");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::FileOnUnit file(kUnit, pf::kSecondOrderFileName, {data, size},
                              rec::Form::kUnformatted);
  pf::SecondOrderHeader header;
  if (!pf::read_second_order_header(kUnit, rec::kErrEndAlt, header).ok()) return 0;
  pf::MatrixRecord record;
  fuzz::read_all([&] {
    if (!pf::read_matrix_record(kUnit, rec::kErrEndAlt, record).ok()) return false;
    pick_components(record);
    return true;
  });
  return 0;
}
