// The decimal text gives the very characters of the host's formatted print
// under "%.*f" and "%.*e", on random reals of every magnitude and on exact ties.
#include "common/decimal_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

std::string printed(double value, std::chars_format form, int precision) {
  const char* format = form == std::chars_format::fixed ? "%.*f" : "%.*e";
  const int n = std::snprintf(nullptr, 0, format, precision, value);
  std::string text(static_cast<std::size_t>(n), '\0');
  std::snprintf(text.data(), text.size() + 1, format, precision, value);
  return text;
}

// Counts the values whose text differs from the formatted print, reporting
// the first few.
class Comparison {
 public:
  void check(double value, std::chars_format form, int precision) {
    const std::string expected = printed(value, form, precision);
    if (rec::DecimalText(value, form, precision).view() == expected) return;
    if (++mismatches_ <= 5) {
      ADD_FAILURE() << std::hexfloat << value << " precision " << precision << ": expected "
                    << expected << ", got " << rec::DecimalText(value, form, precision).view();
    }
  }
  void check_both(double value, int precision) {
    check(value, std::chars_format::fixed, precision);
    check(value, std::chars_format::scientific, precision);
  }
  int mismatches() const { return mismatches_; }

 private:
  int mismatches_ = 0;
};

constexpr std::uint32_t kSeed = 20240615;

TEST(DecimalText, MatchesTheFormattedPrintOnRandomFloats) {
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> precision(0, 9);
  std::uniform_real_distribution<float> plain(-1000.0F, 1000.0F);
  Comparison comparison;
  for (int i = 0; i < 60000; ++i) {
    // Any finite float bit pattern, from subnormals to the largest.
    const auto word = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(word)) comparison.check_both(word, precision(random));
    // Values of the size the tables hold.
    comparison.check_both(plain(random), precision(random));
  }
  EXPECT_EQ(comparison.mismatches(), 0);
}

TEST(DecimalText, MatchesTheFormattedPrintOnRandomDoubles) {
  std::mt19937_64 random(kSeed);
  std::uniform_int_distribution<int> precision(0, 17);
  Comparison comparison;
  for (int i = 0; i < 20000; ++i) {
    const auto value = std::bit_cast<double>(random());
    if (std::isfinite(value)) comparison.check_both(value, precision(random));
  }
  EXPECT_EQ(comparison.mismatches(), 0);
}

// Reals that lie exactly halfway between two texts of the precision: an odd
// multiple of 2^-(p+1) is a tie in fixed form with p decimals; in scientific
// form, a value whose exact digits end in 5 is a tie one digit before.
TEST(DecimalText, RoundsExactTiesAsTheFormattedPrint) {
  std::mt19937 random(kSeed);
  Comparison comparison;
  int ties = 0;
  for (int i = 0; i < 20000; ++i) {
    const int p = static_cast<int>(random() % 12);
    const double odd = static_cast<double>((random() % (1U << 20)) | 1U);
    const double sign = random() % 2 ? -1.0 : 1.0;
    comparison.check(sign * std::ldexp(odd, -(p + 1)), std::chars_format::fixed, p);
    const double value = sign * std::ldexp(odd, static_cast<int>(random() % 40) - 30);
    std::string digits = printed(std::fabs(value), std::chars_format::scientific, 60);
    digits = digits.substr(0, digits.find('e'));
    digits.erase(1, 1);  // the point
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.size() >= 2 && digits.back() == '5') {
      comparison.check(value, std::chars_format::scientific, static_cast<int>(digits.size()) - 2);
      ++ties;
    }
  }
  for (double tie : {0.5, 1.5, 2.5, -0.5, 0.125, 0.375, 1e23, 5e-324}) {
    for (int p = 0; p < 4; ++p) comparison.check_both(tie, p);
  }
  EXPECT_GT(ties, 1000);
  EXPECT_EQ(comparison.mismatches(), 0);
}

TEST(DecimalText, KeepsEveryDigitOfLongTexts) {
  Comparison comparison;
  for (double value : {0.1, -1.0 / 3.0, 1e300, -1.7976931348623157e308, 4.9e-324}) {
    for (int precision : {0, 40, 63, 64, 350, 800}) comparison.check_both(value, precision);
  }
  EXPECT_EQ(comparison.mismatches(), 0);
}

}  // namespace
