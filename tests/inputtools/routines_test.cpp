// The small routines of the input-file tools, by tables of cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "inputtools/card.h"
#include "inputtools/fitedit/str3int.h"
#include "inputtools/label_card.h"
#include "inputtools/revline/card_edits.h"

namespace {

struct Str3intCase {
  const char* code;
  std::int32_t nr, mr, lr, ierr;
};

TEST(Str3int, ParsesUpToThreeNumbers) {
  const Str3intCase cases[] = {
      {"3,-5", 3, -5, 0, 0},
      {"3,-5:7", 3, -5, 7, 0},
      {" 2,4", 2, 4, 0, 0},  // "P2,4" with its letter blanked
      {"-12", -12, 0, 0, 0},
      {"", 0, 0, 0, 0},
      {"2,-3:1", 2, -3, 1, 0},
      {"2,3 7", 2, 3, 7, 0},  // without a colon the third field is the column after the blank
      {"2,3  7", 2, 3, 0, 0},
      {"12,3", 12, 3, 0, 0},
      {"9999,-999", 9999, -999, 0, 0},
      {"3:5", 0, 0, 0, 1},    // a colon without a comma does not parse
      {"3:5,2", 0, 0, 0, 1},  // a colon before the comma
      {"x", 0, 0, 0, 1},
      {"2,y", 0, 0, 0, 1},
      {"12345", 0, 0, 0, 1},  // wider than the 4-column field
      {" 1234", 0, 0, 0, 1},  // "P1234": the blank counts
      {"2,-1234", 0, 0, 0, 1},
      {"2,-1:12345", 0, 0, 0, 1},
  };
  for (const Str3intCase& c : cases) {
    std::int32_t nr = 77, mr = 77, lr = 77, ierr = 77;
    fitedit::str3int(fitedit::Code(c.code), nr, mr, lr, ierr);
    EXPECT_EQ(ierr, c.ierr) << '"' << c.code << '"';
    if (c.ierr == 0) {
      EXPECT_EQ(nr, c.nr) << '"' << c.code << '"';
      EXPECT_EQ(mr, c.mr) << '"' << c.code << '"';
      EXPECT_EQ(lr, c.lr) << '"' << c.code << '"';
    }
  }
}

TEST(Fillin, BuildsFifteenColumnLabelCards) {
  const struct {
    std::int32_t k;
    const char* label;
    const char* card;
  } cases[] = {
      {1, "ABC ", "  10.0 /ABC/ ; "}, {2, "F1  ", " -10.0 /F1/ ;  "},
      {3, "QUAD", "  5.01 /QUAD/ ;"}, {4, "Q2  ", "  5.0  /Q2/ ;  "},
      {4, "    ", "  5.0  / / ;   "}, {1, "A B ", "  10.0 /A B/ ; "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(inputtools::fillin(c.k, c.label).view()), c.card);
  }
}

TEST(Lola, FindsTheLabelFieldBeforeTheLastSemicolon) {
  const struct {
    const char* card;
    bool found;
    std::int32_t pos, len;
  } cases[] = {
      {" 3. 1.0 /D1/ ;", true, 9, 5}, {" 3. 1.0 /DRFT/ ;", true, 9, 7},
      {" 3. 1.0 /D/ ;", true, 9, 4},  {" 3. 1.0 // ;", true, 9, 3},
      {" 3. 1.0 ;", true, 9, 0},      {" 3. 1.0 /D1/ ; ;", true, 16, 0},  // the last ";" counts
      {" 3. 1.0", false, 0, 0},
  };
  for (const auto& c : cases) {
    std::int32_t pos = 0, len = 0;
    EXPECT_EQ(revline::lola(inputtools::Card(c.card), pos, len), c.found) << c.card;
    if (c.found) {
      EXPECT_EQ(pos, c.pos) << c.card;
      EXPECT_EQ(len, c.len) << c.card;
    }
  }
}

TEST(Chsign, TogglesTheSignAfterTheNthBlank) {
  const std::string full(80, 'x');
  std::string blank_at_80 = full;
  blank_at_80[2] = ' ';
  blank_at_80[79] = ' ';
  std::string reaches_80 = " 7. 1.0 " + std::string(72, '9');
  const struct {
    std::string card;
    std::int32_t n;
    std::string after;
  } cases[] = {
      {" 7. 0.1 0.2 -0.3 0.4 ;", 2, " 7. 0.1 -0.2 -0.3 0.4 ;"},
      {" 7. 0.1 0.2 -0.3 0.4 ;", 3, " 7. 0.1 0.2 0.3 0.4 ;"},
      {" 7. 0.1 ;", 2, " 7. 0.1 -;"},
      {full, 1, full},                // no blank at all
      {blank_at_80, 2, blank_at_80},  // nothing after column 80
      {reaches_80, 2, " 7. 1.0 -" + std::string(71, '9')},
  };
  for (const auto& c : cases) {
    inputtools::Card card(c.card);
    revline::chsign(card, c.n);
    EXPECT_EQ(card, inputtools::Card(c.after)) << c.card << " n=" << c.n;
  }
}

TEST(Chsign, RemovingKeepsColumn80) {
  inputtools::Card card(" 7. -1" + std::string(73, ' ') + "Z");
  revline::chsign(card, 1);
  EXPECT_EQ(std::string(card.view()), " 7. 1" + std::string(73, ' ') + "ZZ");
}

}  // namespace
