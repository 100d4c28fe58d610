#include <cmath>
#include <limits>

#include "common/record.h"
#include "graphics/xwi_state.h"

namespace graphics::xwi::detail {

State g;
volatile std::sig_atomic_t image = 0;

int cut(float v) {
  if (std::isnan(v)) return 0;
  constexpr float kLimit = 2.0e9f;
  if (v > kLimit) return static_cast<int>(kLimit);
  if (v < -kLimit) return static_cast<int>(-kLimit);
  return static_cast<int>(v);
}

std::string_view upto_zero(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

// Written as a plain text record so that it keeps its bytes and its place
// among the program's own output on unit 6.
void diag(std::string_view line) {
  rec::write(rec::kStdOutUnit, "(A)", line);
}

}  // namespace graphics::xwi::detail
