/*
 * Collects the numbers of the fit sequences, 2 to nseq-1, that hold "-9" at their indicator line,
 * and writes one of three messages depending on how many there are. The end sequence is never
 * tested.
 */
#include "inputtools/fitedit/check.h"

#include <cstdint>
#include <vector>

#include "common/record.h"

namespace fitedit {

void check(const inputtools::CardStore& store) {
  const int nseq = store.nseq();
  if (nseq <= 2) return;
  std::vector<std::int32_t> inr9;
  for (int k = 2; k <= nseq - 1; ++k) {
    if (inputtools::deactivated(store, k)) inr9.push_back(k);
  }
  if (static_cast<int>(inr9.size()) == nseq - 2) {
    rec::write(rec::kStdOutUnit, "(' All Fit-Sequences are deactivated.')");
  } else if (inr9.empty()) {
    rec::write(rec::kStdOutUnit, "(' All Fit-Sequences are activated.')");
  } else {
    rec::write(rec::kStdOutUnit, "(' Deactivated Sequences are: ',30(I2,','))", inr9);
  }
}

}  // namespace fitedit
