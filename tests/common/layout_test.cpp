// Layout parsing and the walk of a layout against items, on in-memory records.
#include "common/layout.h"

#include <gtest/gtest.h>

#include <string>

#include "common/formatted.h"

namespace {

template <std::size_t N, class... Items>
std::string in_memory(std::string_view layout, const Items&... items) {
  rec::Text<N> variable;
  rec::write(variable, layout, items...);
  return std::string(variable.view());
}

TEST(Layout, EveryLayoutShapeOfTheSuiteParses) {
  const char* layouts[] = {
      "(1X,A10,A4,F8.3,1X,A2,F8.1,1X,A2,F10.5,1X,A2)",
      "('Xmax=',F5.1,1X,A2,'  X'max=',F5.1,' mr',A1)",
      "(' ',A1,'[0J   TYPE      LABEL      x','          x'           y          y'          z')",
      "(' Input doesn't make sense, try again or',' consult HELP feature.')",
      "(1X,A4,F14.4,2H /,F7.5,5X,1H(,F10.5,2H ),F10.3,F9.0,F5.0)",
      "(/,6(4X,A1,I1,I2,I1,A1,3X))",
      "(' ',A1,'[2;0H',A1,'[7mDISPLAY PARAMETERS   ',A1,'[0m',50(' '),/,' ',A1,'[7menter "
      "keyword, value:',A1,'[0m',50(' '))",
      "(F10.1,6X,4A1,2X,7A1)",
      "(6(G10.3,3X))",
      "(E8.2)",
      "(12X,A130)         ",
      "(' >Enter code or press HELP : ',$)",
  };
  for (const char* text : layouts) {
    const rec::Layout layout = rec::parse_layout(text);
    EXPECT_TRUE(layout.valid) << text;
  }
  for (const char* bad : {"(I)", "(F8)", "(A10", "A10", "(F8.3,Q)", "('open)"}) {
    EXPECT_FALSE(rec::parse_layout(bad).valid) << bad;
  }
}

TEST(Layout, CountsItsCompiledSize) {
  std::string fits = "(";
  for (int i = 0; i < 149; ++i) fits += "I2,";
  fits.back() = ')';
  EXPECT_FALSE(rec::parse_layout(fits).too_complicated);
  std::string over = "(" + fits.substr(1, fits.size() - 2) + ",I2)";
  EXPECT_TRUE(rec::parse_layout(over).too_complicated);
  EXPECT_TRUE(rec::parse_layout("(" + std::string(100, '(') + "I2" + std::string(101, ')'))
                  .too_complicated);
}

TEST(Layout, KeepsApostrophesAndHollerithTexts) {
  EXPECT_EQ((in_memory<30>("('Xmax=',F5.1,1X,A2,'  X'max=',F5.1,' mr',A1)", 1.5f, "mm", 2.5f, "x")),
            "Xmax=  1.5 mm  X'max=  2.5 mrx");
  EXPECT_EQ((in_memory<12>("(2H /,1H(,2H ),'It''s')")), " /( )It's   ");
  EXPECT_EQ((in_memory<6>("(\"a\"\"b\",A1)", "c")), "a\"bc  ");
}

TEST(Layout, InMemoryWriteCutsAndPads) {
  EXPECT_EQ((in_memory<2>("(A2)", "MM  ")), "MM");
  EXPECT_EQ((in_memory<10>("(F10.5)", 3.14159274f)), "   3.14159");
  EXPECT_EQ((in_memory<4>("(F10.5)", 3.14159274f)), "   3");
  EXPECT_EQ((in_memory<8>("(I2,/,I2)", 1, 2)), " 1      ");
}

TEST(Layout, SkipsOnlyBeforeWrittenCharacters) {
  EXPECT_EQ((in_memory<8>("('A',5X)")), "A       ");
  EXPECT_EQ((in_memory<8>("('A',5X,'B')")), "A     B ");
}

TEST(Layout, StopsAtTheNextFieldWhenItemsRunOut) {
  EXPECT_EQ((in_memory<40>("(' Deactivated Sequences are: ',30(I2,','))", 1, 2, 3)),
            " Deactivated Sequences are:  1, 2, 3,   ");
  EXPECT_EQ((in_memory<12>("(I3,' end')")), "            ");
  EXPECT_EQ((in_memory<12>("('a',I3,' end')", 7)), "a  7 end    ");
}

TEST(Layout, ReadsFieldsFromAVariable) {
  rec::Text<10> key;
  float value = 0;
  EXPECT_EQ(rec::read("ZMIN      -2.5", "(A10,F10.0)", rec::kErrAlt, key, value), 0);
  EXPECT_EQ(key, "ZMIN");
  EXPECT_FLOAT_EQ(value, -2.5f);
  EXPECT_EQ(rec::read("ZMIN      2,5", "(A10,F10.0)", rec::kErrAlt, key, value), 0);
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_EQ(rec::read("ZMIN      abc", "(A10,F10.0)", rec::kErrAlt, key, value), 115);

  rec::Text<80> card;
  EXPECT_EQ(rec::read("twelve chars", "(A80)", rec::kErrAlt, card), 0);
  EXPECT_EQ(card.view(), "twelve chars" + std::string(68, ' '));

  std::int32_t n[4] = {};
  EXPECT_EQ(rec::read("     5    50   800   640", "(4I6)", rec::kErrAlt, n), 0);
  EXPECT_EQ(n[3], 640);
  std::int32_t m[4] = {};
  EXPECT_EQ(rec::read("5,50,800,640", "(4I6)", rec::kErrAlt, m), 0);
  EXPECT_EQ(std::vector<int>(m, m + 4), std::vector<int>({5, 50, 800, 640}));
}

TEST(Layout, InMemoryReadEndsAtTheVariable) {
  std::int32_t a = 0;
  std::int32_t b = 0;
  EXPECT_EQ(rec::read("  1", "(I3)", rec::kErrEndAlt, a, b), -1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(rec::read("  1", "(I3,Q)", rec::kErrEndAlt, a), 100);
  // Reverting to a group without a field would never take the next item.
  EXPECT_EQ(rec::read("  1", "(I3,(' '))", rec::kErrEndAlt, a, b), -1);
  EXPECT_EQ(rec::read("  1", "(A3)", rec::kErrEndAlt, a), 117);
}

}  // namespace
