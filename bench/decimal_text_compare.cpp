// Compares the decimal text of the field editors with the host's formatted
// print on a large random sample (the record tests run a small one):
//
//   build/bench/decimal_text_compare [count] [seed]
//
// Each of `count` rounds draws a float bit pattern, a double bit pattern, a
// table-sized float and an exact tie, each with a random precision, in fixed
// and scientific form.  Prints the mismatches and ends with status 1 when
// there is one.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "common/decimal_text.h"

namespace {

long g_mismatches = 0;

void compare(double value, std::chars_format form, int precision) {
  const char* format = form == std::chars_format::fixed ? "%.*f" : "%.*e";
  char printed[1024];
  std::snprintf(printed, sizeof printed, format, precision, value);
  const rec::DecimalText text(value, form, precision);
  if (text.view() == printed) return;
  if (++g_mismatches <= 20) {
    std::printf("%a precision %d: printed %s, decimal text %.*s\n", value, precision, printed,
                static_cast<int>(text.view().size()), text.view().data());
  }
}

void compare_both(double value, int precision) {
  if (!std::isfinite(value)) return;
  compare(value, std::chars_format::fixed, precision);
  compare(value, std::chars_format::scientific, precision);
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 10000000;
  std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
  std::uniform_real_distribution<float> plain(-1000.0F, 1000.0F);
  for (long i = 0; i < count; ++i) {
    const int p = static_cast<int>(random() % 12);
    compare_both(std::bit_cast<float>(static_cast<std::uint32_t>(random())), p);
    compare_both(std::bit_cast<double>(random()), static_cast<int>(random() % 18));
    compare_both(plain(random), p);
    // An odd multiple of 2^-(p+1): a tie in fixed form with p decimals.
    const double odd = static_cast<double>((random() % (1U << 24)) | 1U);
    compare(std::ldexp(random() % 2 ? -odd : odd, -(p + 1)), std::chars_format::fixed, p);
  }
  std::printf("%ld rounds, %ld mismatches\n", count, g_mismatches);
  return g_mismatches == 0 ? 0 : 1;
}
