/*
 * Tests keyword matching: match_typed copies the typed text into a 10-character record text,
 * upper-cases it with toupper and calls match_keyword. match_keyword returns the Keyword and may
 * leave a fuller form in the text. The cases fix the rules: abbreviations are tried in table
 * order, a leading blank or BEAMS fails while QDAC1 and QAMPS match, and print, screen and file
 * are matched only when with_modes is set.
 */
#include "listers/tables/keywords.h"

#include <gtest/gtest.h>

#include <string>

#include "listers/tables/screen.h"

namespace tables {
namespace {

struct Case {
  const char* typed;
  Keyword keyword;
  const char* becomes;  // the keyword after matching
};

Keyword match_typed(const char* typed, bool with_modes, rec::Text<10>& keyword) {
  keyword = typed;
  toupper(keyword.span());
  return match_keyword(keyword, with_modes);
}

// "be" stays BE, but "qd" and "QDAC1" become QDAC, and "qa" and "QAMPS" become QAMP. The empty
// text gives kBlank, and the resulting text is not checked for kNoMatch.
TEST(Keywords, MatchInTableOrderAfterUpperCasing) {
  const Case cases[] = {
      {"be", Keyword::kBeam, "BE"},        {"BEAM", Keyword::kBeam, "BEAM"},
      {"BEA", Keyword::kNoMatch, ""},      {"BEAMS", Keyword::kNoMatch, ""},
      {" BEAM", Keyword::kNoMatch, ""},    {"qd", Keyword::kQdac, "QDAC"},
      {"QDAC1", Keyword::kQdac, "QDAC"},   {"qa", Keyword::kQamp, "QAMP"},
      {"QAMPS", Keyword::kQamp, "QAMP"},   {"q", Keyword::kQuads, "Q"},
      {"quads", Keyword::kQuads, "QUADS"}, {"b", Keyword::kBends, "B"},
      {"bl", Keyword::kBeamline, "BL"},    {"beamline", Keyword::kBeamline, "BEAMLINE"},
      {"f", Keyword::kFits, "F"},          {"d", Keyword::kDisplay, "D"},
      {"s", Keyword::kShifts, "S"},        {"p", Keyword::kPrint, "P"},
      {"sc", Keyword::kScreen, "SC"},      {"fi", Keyword::kFile, "FI"},
      {"file", Keyword::kFile, "FILE"},    {"c", Keyword::kCoor, "C"},
      {"coor", Keyword::kCoor, "COOR"},    {"", Keyword::kBlank, ""},
      {"x", Keyword::kNoMatch, "X"},
  };
  for (const Case& c : cases) {
    rec::Text<10> keyword;
    EXPECT_EQ(match_typed(c.typed, true, keyword), c.keyword) << c.typed;
    if (c.keyword != Keyword::kNoMatch) {
      EXPECT_EQ(keyword, c.becomes) << c.typed;
    }
  }
}

// Without modes, only those three keywords drop out; "f" still matches FITS.
TEST(Keywords, WithoutModesPrintScreenAndFileMatchNothing) {
  for (const char* typed : {"p", "PRINT", "sc", "SCREEN", "fi", "FILE"}) {
    rec::Text<10> keyword;
    EXPECT_EQ(match_typed(typed, false, keyword), Keyword::kNoMatch) << typed;
  }
  rec::Text<10> keyword;
  EXPECT_EQ(match_typed("f", false, keyword), Keyword::kFits);
}

// The "e" at index 9 is the tenth character and is upper-cased, while "z" at index 12 is not. A
// text shorter than ten characters is upper-cased whole.
TEST(Toupper, ChangesOnlyLowerCaseLettersOfTheFirstTenCharacters) {
  std::string text = "ymPl,12.5e{`z} abcdef";
  toupper(text);
  EXPECT_EQ(text, "YMPL,12.5E{`z} abcdef");
  std::string short_text = "abc";
  toupper(short_text);
  EXPECT_EQ(short_text, "ABC");
}

}  // namespace
}  // namespace tables
