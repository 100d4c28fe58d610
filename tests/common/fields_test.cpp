// Output and input rules of the A, I, F, E and G fields.
#include "common/fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/record.h"

namespace {

struct RealCase {
  char kind;
  int width;
  int decimals;
  double value;
  const char* expected;
};

// Only the kinds 'F', 'E' and 'G' write anything; any other kind leaves the text empty.
std::string edit(const RealCase& c) {
  std::string out;
  if (c.kind == 'F') rec::put_f(out, c.value, c.width, c.decimals);
  if (c.kind == 'E') rec::put_e(out, c.value, c.width, c.decimals);
  if (c.kind == 'G') rec::put_g(out, c.value, c.width, c.decimals);
  return out;
}

TEST(RealOutput, FollowsTheFieldRules) {
  // -0.0004 in F8.3 prints without a minus sign. 0.125 and 0.375 are exact binary ties and go to
  // the even digit. The leading zero is dropped when the width has no room for it (".50"). E
  // places every digit after "0." and adjusts the exponent. G uses fixed form with four trailing
  // blanks for 0.1 up to below 1000, and E outside that range.
  const RealCase cases[] = {
      {'F', 8, 3, 2.5, "   2.500"},
      {'F', 8, 3, -0.0004, "   0.000"},
      {'F', 6, 2, -0.001, "  0.00"},
      {'F', 5, 1, 2000.0, "*****"},
      {'F', 5, 2, 0.125, " 0.12"},
      {'F', 5, 2, 0.375, " 0.38"},
      {'F', 4, 2, 0.5, "0.50"},
      {'F', 3, 2, 0.5, ".50"},
      {'F', 4, 2, -0.5, "-.50"},
      {'F', 2, 2, 0.5, "**"},
      {'F', 10, 0, 730.0, "      730."},
      {'F', 8, 3, -12.3456, " -12.346"},
      {'F', 7, 4, 0.99996, " 1.0000"},
      {'E', 12, 5, 12.3, " 0.12300E+02"},
      {'E', 8, 2, 12.3, "0.12E+02"},
      {'E', 12, 5, -12.3, "-0.12300E+02"},
      {'E', 12, 5, 0.0, " 0.00000E+00"},
      {'E', 8, 2, -12.3, "-.12E+02"},
      {'E', 7, 2, -12.3, "*******"},
      {'E', 12, 5, 0.000123456, " 0.12346E-03"},
      {'E', 12, 5, 9.999996, " 0.10000E+02"},
      {'G', 10, 3, 1.2345, "  1.23    "},
      {'G', 10, 3, 0.05, " 0.500E-01"},
      {'G', 10, 3, 2000.0, " 0.200E+04"},
      {'G', 10, 3, 0.0, "  0.00    "},
      {'G', 10, 3, 0.1, " 0.100    "},
      {'G', 10, 3, 999.0, "  999.    "},
      {'G', 10, 3, -45.678, " -45.7    "},
      // No room left for the fixed form; no decimals for zero.
      {'G', 4, 1, 0.0, "****"},
      {'G', 3, 1, 1.0, "***"},
      {'G', 6, 0, 0.0, "0.    "},
  };
  for (const RealCase& c : cases) {
    EXPECT_EQ(edit(c), c.expected) << c.kind << c.width << "." << c.decimals << " of " << c.value;
  }
}

TEST(RealOutput, LongFieldsKeepEveryDigit) {
  std::string out;
  rec::put_f(out, 0.5, 600, 550);
  // 48 blanks + "0.5" + 549 zeros make exactly 600 characters, so the 550 decimals are all
  // present.
  EXPECT_EQ(out, std::string(48, ' ') + "0.5" + std::string(549, '0'));
  out.clear();
  rec::put_e(out, 0.5, 80, 70);
  // 4 blanks + "0.5" + 69 zeros + "E+00" fill the 80 characters.
  EXPECT_EQ(out, "    0.5" + std::string(69, '0') + "E+00");
}

// The same rules through a layout on an in-memory record, as callers use them.
TEST(RealOutput, ThroughALayout) {
  // Infinities and NaN fill the field with asterisks. An exponent of three digits drops the
  // letter, as in "0.10000+100".
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* layout;
    double value;
    const char* expected;
  } cases[] = {
      {"(F8.2)", inf, "********"},          {"(F8.2)", -inf, "********"},
      {"(F8.2)", std::nan(""), "********"}, {"(E12.5)", 1e98, " 0.10000E+99"},
      {"(E12.5)", -1e-100, "-0.10000E-99"}, {"(E12.5)", 1e99, " 0.10000+100"},
  };
  for (const auto& c : cases) {
    rec::Text<12> field;
    rec::write(field, c.layout, c.value);
    // Only the leading characters are compared, as long as the expected text; the rest of the
    // 12-character record is not checked.
    EXPECT_EQ(field.view().substr(0, std::string_view(c.expected).size()), c.expected)
        << c.layout << " of " << c.value;
  }
}

TEST(IntegerAndTextOutput, FollowTheFieldRules) {
  struct Case {
    int value;
    int width;
    const char* expected;
  };
  // The minus sign counts toward the width: -10 fits in I3 but overflows I2.
  const Case cases[] = {
      {100, 2, "**"}, {-5, 3, " -5"}, {0, 10, "         0"}, {-10, 3, "-10"}, {-10, 2, "**"}};
  for (const Case& c : cases) {
    std::string out;
    rec::put_i(out, c.value, c.width);
    EXPECT_EQ(out, c.expected) << c.value << " in I" << c.width;
  }
  std::string out;
  // A width shorter than the text keeps its leftmost characters, a longer one pads with leading
  // blanks, and -1 writes the whole text.
  rec::put_a(out, "MM  ", 2);
  EXPECT_EQ(out, "MM");
  out.clear();
  rec::put_a(out, "ABCD", 10);
  EXPECT_EQ(out, "      ABCD");
  out.clear();
  rec::put_a(out, "AB  ", -1);
  EXPECT_EQ(out, "AB  ");
}

TEST(NumberInput, IgnoresBlanksAndStopsAtCommas) {
  struct Case {
    const char* line;
    int width;
    int decimals;
    float expected;
    std::size_t next;
  };
  // Decimals apply only when there is no point: "  25   " in F7.1 ignores the blanks and gives
  // 2.5, and "730" in F10.2 gives 7.30. A sign alone can start the exponent ("1.5+2" is 150). A
  // comma ends the field early and leaves pos on it. A field of width 3 reads only "123".
  const Case cases[] = {
      {"  25   ", 7, 1, 2.5f, 7},
      {"  25.  ", 7, 1, 25.0f, 7},
      {"2.5E1  ", 7, 1, 25.0f, 7},
      {"730", 10, 2, 7.30f, 10},
      {"730", 10, 0, 730.0f, 10},
      {"1 5", 10, 0, 15.0f, 10},
      {"2,5", 10, 0, 2.0f, 2},
      {"", 10, 0, 0.0f, 10},
      {"-2.5", 10, 0, -2.5f, 10},
      {"1.5+2", 10, 0, 150.0f, 10},
      {"1.5D-1", 10, 0, 0.15f, 10},
      {"-.5", 5, 3, -0.5f, 5},
      {"12345", 3, 0, 123.0f, 3},
      // An exponent without digits before it, or a lone sign, reads as 0.
      {"D1", 20, 0, 0.0f, 20},
      {"e12", 20, 1, 0.0f, 20},
      {"-", 20, 0, 0.0f, 20},
  };
  for (const Case& c : cases) {
    std::size_t pos = 0;
    float value = -99;
    // A status of 0 means the field was read; the bad cases below give 115.
    EXPECT_EQ(rec::get_f(c.line, pos, c.width, c.decimals, value), 0) << c.line;
    EXPECT_FLOAT_EQ(value, c.expected) << "'" << c.line << "' in F" << c.width << "." << c.decimals;
    EXPECT_EQ(pos, c.next) << c.line;
  }
  for (const char* bad : {"1x", "1.5E", "--1", "1.2.3", "E", "D1X"}) {
    std::size_t pos = 0;
    float value = 0;
    EXPECT_EQ(rec::get_f(bad, pos, 10, 0, value), 115) << bad;
  }
}

TEST(NumberInput, AnExponentSignNeedsDigitsAfterIt) {
  for (const char* bad : {"1.5E+", "1.5+", "1.5D-", "1.5E+ ,2"}) {
    float value = 7.0F;
    // Through a layout with kErrAlt, the same fault comes back as kErrBadChar and is not stopped
    // on.
    EXPECT_EQ(rec::read(bad, "(F10.0)", rec::kErrAlt, value), rec::kErrBadChar) << bad;
  }
  float value = 0.0F;
  EXPECT_EQ(rec::read("1.5E+1", "(F10.0)", rec::kErrAlt, value), rec::kOk);
  EXPECT_FLOAT_EQ(value, 15.0F);
}

TEST(NumberInput, ReadsIntegers) {
  struct Case {
    const char* line;
    int width;
    int expected;
  };
  const Case cases[] = {
      {"     5", 6, 5}, {"  -800", 6, -800}, {" 6 4 0", 6, 640}, {"      ", 6, 0}, {"+12", 6, 12}};
  for (const Case& c : cases) {
    std::size_t pos = 0;
    std::int32_t value = -99;
    EXPECT_EQ(rec::get_i(c.line, pos, c.width, value), 0) << c.line;
    EXPECT_EQ(value, c.expected) << c.line;
  }
  std::size_t pos = 0;
  std::int32_t value = 0;
  EXPECT_EQ(rec::get_i("1.5", pos, 6, value), 115);
  pos = 0;
  EXPECT_EQ(rec::get_i("5-", pos, 6, value), 115);
}

TEST(TextInput, TakesTheFieldAndPadsPastTheLine) {
  char four[4];
  std::size_t pos = 0;
  // A width of 6 into four characters keeps the rightmost four, and pos still advances by the full
  // width.
  rec::get_a("ABCDEFGH", pos, 6, four);
  EXPECT_EQ(std::string(four, 4), "CDEF");
  EXPECT_EQ(pos, 6u);
  char ten[10];
  pos = 0;
  // A field that runs past the line's end is padded with blanks. A width of -1 takes the rest of
  // the line, commas included.
  rec::get_a("AB,C", pos, 2, ten);
  EXPECT_EQ(std::string(ten, 10), "AB        ");
  pos = 2;
  rec::get_a("AB,C", pos, -1, four);
  EXPECT_EQ(std::string(four, 4), ",C  ");
}

}  // namespace
