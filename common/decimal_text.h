// The decimal text of a real number as the host's formatted print writes it
// under "%.*f" (fixed) and "%.*e" (scientific): the same correctly rounded
// digits, an exact tie going to the even digit, without the format parsing
// and locale work of the formatted print.  The field editors build on it.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace rec {

class DecimalText {
 public:
  // `value` is finite; `precision` is at least 0.
  DecimalText(double value, std::chars_format form, int precision);
  DecimalText(const DecimalText&) = delete;
  DecimalText& operator=(const DecimalText&) = delete;

  std::string_view view() const { return text_; }

 private:
  char small_[64];
  std::string large_;  // a text longer than small_
  std::string_view text_;
};

}  // namespace rec
