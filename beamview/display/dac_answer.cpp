/*
 * Parses the leading integer of a typed DAC answer by finding its width and reading it with the
 * fixed-width integer layout of that width.
 */
#include "beamview/display/dac_answer.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace beamview {
namespace {

constexpr std::size_t kWidest = 6;
constexpr std::array<std::string_view, kWidest + 1> kLayouts = {"",     "(I1)", "(I2)", "(I3)",
                                                                "(I4)", "(I5)", "(I6)"};

}  // namespace

std::optional<std::int32_t> dac_answer(const DacAnswer& answer) {
  if (answer[0] == ' ') return std::nullopt;
  std::size_t width = kWidest;
  // Only positions 1 to 5 are searched. A first blank at 3 gives width 3 and layout (I3), and no
  // blank there gives width 6 and layout (I6).
  for (std::size_t i = 1; i < kWidest; ++i) {
    if (answer[i] == ' ') {
      width = i;
      break;
    }
  }
  std::int32_t value = 0;
  if (!rec::read(answer.view().substr(0, width), kLayouts[width], rec::kErrEndAlt, value).ok()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace beamview
