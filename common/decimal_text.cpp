#include "common/decimal_text.h"

namespace rec {

DecimalText::DecimalText(double value, std::chars_format form, int precision) {
  auto [end, error] = std::to_chars(small_, small_ + sizeof small_, value, form, precision);
  if (error == std::errc()) {
    text_ = std::string_view(small_, static_cast<std::size_t>(end - small_));
    return;
  }
  // Sign, 309 integer digits or a mantissa digit and a 4-character exponent,
  // point and the precision's digits.
  large_.resize(320 + static_cast<std::size_t>(precision));
  char* first = large_.data();
  end = std::to_chars(first, first + large_.size(), value, form, precision).ptr;
  text_ = std::string_view(first, static_cast<std::size_t>(end - first));
}

}  // namespace rec
