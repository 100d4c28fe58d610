// Layout parsing and the walk of a layout against items, on in-memory records.
#include "common/layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/record.h"
#include "work_dir.h"

namespace {

// Writes the items through the layout into a blank Text of N characters and returns all N
// characters, so each expected string shows both the cutting to N and the blank padding up to N.
template <std::size_t N, class... Items>
std::string in_memory(std::string_view layout, const Items&... items) {
  rec::Text<N> variable;
  rec::write(variable, layout, items...);
  return std::string(variable.view());
}

// Every layout in the list must parse, including the one with blanks after its closing
// parenthesis. Each bad one is expected to fail: a field with no width, an F field with no
// decimals, no closing or no opening parenthesis, an unknown letter, and a literal that is never
// closed.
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

using Item = std::variant<std::int32_t, double, std::string_view>;

// One layout run. The items go through the writer in order, and written is the exact file content,
// including the newline that ends each record.
struct ParseCase {
  std::string layout;
  std::vector<Item> items;
  std::optional<std::string> written;  // none: "error in format"
};

// Layout text to what a unit receives, or the status of a bad layout.
TEST(Layout, ParsesTheNotationAndRejectsTheRest) {
  const std::string letters[] = {"a", "b", "c", "d", "e", "f"};
  std::vector<Item> six(std::begin(letters), std::end(letters));
  // Lower case is accepted: a1, i2, f4.1 and 2hz give "x", " 5", " 1.5" and "z ". Blanks inside
  // numbers are skipped, so "F1 0.3" acts as F10.3 and writes 1.5 as "     1.500". A skip of
  // 100000 is accepted but 100001 is not. Zero counts, a repeat count before a literal or a slash,
  // and a missing decimal count all give the format error.
  const ParseCase cases[] = {
      {"('a',X,'b')", {}, "a b\n"},  // a bare X moves one column
      {"(a1,i2,f4.1,2hz )", {"x", 5, 1.5}, "x 5 1.5z \n"},
      {"(F1 0.3,1 0X,'a')", {1.5}, "     1.500          a\n"},
      {"(20000X,A1)", {"x"}, std::string(20000, ' ') + "x\n"},
      {"(100000X,'a')", {}, std::string(100000, ' ') + "a\n"},
      {"(100001X,'a')", {}, std::nullopt},
      {"(0H)", {}, std::nullopt},
      {"(2'ab')", {}, std::nullopt},
      {"(2/)", {}, std::nullopt},
      {"(0I2)", {}, std::nullopt},
      {"(I0)", {}, std::nullopt},
      {"(F8.)", {1.5}, std::nullopt},
      {"(0('a'))", {}, std::nullopt},
      // Reversion restarts at the last group that opens directly inside the
      // outer parentheses, with its repeat count.
      {"(A1,(A1,(A1)))", six, "abc\nde\nf\n"},
      {"(A1,2(A1))", {six.begin(), six.end() - 1}, "abc\nde\n"},
  };
  suite_test::WorkDir dir;
  constexpr int kUnit = 40;
  for (const ParseCase& c : cases) {
    // Only the layout's first 20 characters label a failure.
    SCOPED_TRACE(c.layout.substr(0, 20));
    // Reading an empty text through the layout is a check that needs no unit. With kErrEndAlt,
    // errors and the end come back as a status, as the read tests further down show, so a bad
    // layout shows up here as kErrFormat.
    const rec::IoStatus status = rec::read("", c.layout, rec::kErrEndAlt);
    if (!c.written) {
      EXPECT_EQ(status, rec::kErrFormat);
      continue;
    }
    ASSERT_NE(status, rec::kErrFormat);  // a bad layout would end the test at the write
    // Each case opens, writes and closes the unit before the file is read back, so the comparison
    // sees the finished record.
    rec::open(kUnit, dir.file("out.txt"), rec::OpenStatus::kUnknown);
    rec::FormattedWriter writer(kUnit, c.layout);
    // std::visit passes each alternative to the put overload for its type: int32_t, double or
    // string_view.
    for (const Item& item : c.items) std::visit([&](auto value) { writer.put(value); }, item);
    writer.finish();
    rec::close(kUnit);
    EXPECT_EQ(dir.read("out.txt"), *c.written);
  }
}

// Outer parentheses count 2 and each field counts 2. So 149 I2 fields give 300, which fits, and
// 150 fields give 302, which is too complicated. The nested case has 100 groups at 3 each: 2 + 300
// + 2 = 304.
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
  // The apostrophe inside "X'max" stays part of the literal, as the expected text shows. Each F5.1
  // turns a float into "  1.5" or "  2.5".
  EXPECT_EQ((in_memory<30>("('Xmax=',F5.1,1X,A2,'  X'max=',F5.1,' mr',A1)", 1.5f, "mm", 2.5f, "x")),
            "Xmax=  1.5 mm  X'max=  2.5 mrx");
  // 2H / gives " /", 1H( gives "(", 2H ) gives " )" and 'It''s' gives "It's". That is 9
  // characters, padded to 12.
  EXPECT_EQ((in_memory<12>("(2H /,1H(,2H ),'It''s')")), " /( )It's   ");
  // Inside a double-quoted literal a doubled quote stands for one quote, so the literal gives a"b
  // and A1 adds c.
  EXPECT_EQ((in_memory<6>("(\"a\"\"b\",A1)", "c")), "a\"bc  ");
}

TEST(Layout, InMemoryWriteCutsAndPads) {
  // A2 keeps only the first two characters of the item.
  EXPECT_EQ((in_memory<2>("(A2)", "MM  ")), "MM");
  EXPECT_EQ((in_memory<10>("(F10.5)", 3.14159274f)), "   3.14159");
  // F10.5 makes "   3.14159", and a 4-character variable keeps its first 4 characters.
  EXPECT_EQ((in_memory<4>("(F10.5)", 3.14159274f)), "   3");
  // The slash ends the one record the variable holds, so the second I2 leaves no trace.
  EXPECT_EQ((in_memory<8>("(I2,/,I2)", 1, 2)), " 1      ");
}

TEST(Layout, SkipsOnlyBeforeWrittenCharacters) {
  // A trailing skip writes nothing, and the blanks come only from padding. A skip followed by a
  // written character puts that character at column 7.
  EXPECT_EQ((in_memory<8>("('A',5X)")), "A       ");
  EXPECT_EQ((in_memory<8>("('A',5X,'B')")), "A     B ");
}

TEST(Layout, StopsAtTheNextFieldWhenItemsRunOut) {
  // The 28-character literal and three " n," groups make 37 characters. The comma after the third
  // item is still written, and the writing stops at the fourth I2 because no item is left. Blanks
  // pad the rest to 40.
  EXPECT_EQ((in_memory<40>("(' Deactivated Sequences are: ',30(I2,','))", 1, 2, 3)),
            " Deactivated Sequences are:  1, 2, 3,   ");
  // With no items, the first field stops the write before " end", so the variable stays all
  // blanks.
  EXPECT_EQ((in_memory<12>("(I3,' end')")), "            ");
  EXPECT_EQ((in_memory<12>("('a',I3,' end')", 7)), "a  7 end    ");
}

TEST(Layout, ReadsFieldsFromAVariable) {
  rec::Text<10> key;
  float value = 0;
  // A10 takes "ZMIN" and six blanks, and F10.0 gets only the 4 characters that remain. The key
  // compares equal to "ZMIN" because the comparison pads with blanks.
  EXPECT_EQ(rec::read("ZMIN      -2.5", "(A10,F10.0)", rec::kErrAlt, key, value), rec::kOk);
  EXPECT_EQ(key, "ZMIN");
  EXPECT_FLOAT_EQ(value, -2.5f);
  // A comma ends the F field early, so "2,5" reads as 2.0.
  EXPECT_EQ(rec::read("ZMIN      2,5", "(A10,F10.0)", rec::kErrAlt, key, value), rec::kOk);
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_EQ(rec::read("ZMIN      abc", "(A10,F10.0)", rec::kErrAlt, key, value), rec::kErrBadChar);

  rec::Text<80> card;
  // A80 given 12 characters fills the other 68 with blanks.
  EXPECT_EQ(rec::read("twelve chars", "(A80)", rec::kErrAlt, card), rec::kOk);
  EXPECT_EQ(card.view(), "twelve chars" + std::string(68, ' '));

  std::int32_t n[4] = {};
  EXPECT_EQ(rec::read("     5    50   800   640", "(4I6)", rec::kErrAlt, n), rec::kOk);
  EXPECT_EQ(n[3], 640);
  std::int32_t m[4] = {};
  // Commas end each I6 field early, so short numbers with no padding still read as four values.
  EXPECT_EQ(rec::read("5,50,800,640", "(4I6)", rec::kErrAlt, m), rec::kOk);
  EXPECT_EQ(std::vector<int>(m, m + 4), std::vector<int>({5, 50, 800, 640}));
}

TEST(Layout, InMemoryReadEndsAtTheVariable) {
  std::int32_t a = 0;
  std::int32_t b = 0;
  // I3 uses the whole variable. The second item then finds no record and gets kEndOfFile, while a
  // keeps 1.
  EXPECT_EQ(rec::read("  1", "(I3)", rec::kErrEndAlt, a, b), rec::kEndOfFile);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(rec::read("  1", "(I3,Q)", rec::kErrEndAlt, a), rec::kErrFormat);
  // Reverting to a group without a field would never take the next item.
  EXPECT_EQ(rec::read("  1", "(I3,(' '))", rec::kErrEndAlt, a, b), rec::kEndOfFile);
  // An integer item under an A field gives kErrBadType.
  EXPECT_EQ(rec::read("  1", "(A3)", rec::kErrEndAlt, a), rec::kErrBadType);
}

}  // namespace
