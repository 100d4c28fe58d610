// The small routines of the input-file tools and the card store, by tables of cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "inputtools/card.h"
#include "inputtools/card_store.h"
#include "inputtools/fitedit/str3int.h"
#include "inputtools/label_card.h"
#include "inputtools/revline/card_edits.h"

namespace {

// Each case holds the code text and the expected three numbers and error flag; the numbers are
// compared only when ierr is 0.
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
    // The outputs start at 77, so a value the call did not write cannot pass as 0.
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
    // Each card is exactly 15 columns. k picks the number field (1 gives "  10.0", 2 " -10.0", 3 "
    // 5.01", 4 "  5.0 "), followed by the label between slashes with its trailing blanks cut, then
    // " ;" padded with blanks.
    EXPECT_EQ(std::string(inputtools::fillin(c.k, c.label).view()), c.card);
  }
}

// An indicator is a minus sign and one digit, optionally followed by text after a blank; "-10.",
// "-1." and "-90" are not indicators. In these cases a field card is one holding a ';', which "
// /WAIST/" lacks.
TEST(CardPatterns, IndicatorLinesAndCardsOfFields) {
  const struct {
    const char* card;
    bool indicator, field_card;
  } cases[] = {
      {" -1", true, false},
      {"-9", true, false},
      {" -9 old fit", true, false},
      {" -10.", false, false},
      {" -1.", false, false},
      {" -90", false, false},
      {"", false, false},
      {" /WAIST/", false, false},
      {"  10.0 /FX/ ;", false, true},
      {" -10. 1. 1. 1.0 0.1 /FX/ ;", false, true},
      {" 5. 0.5 1.7 20.0 ;   ", false, true},
  };
  for (const auto& c : cases) {
    const inputtools::Card card(c.card);
    EXPECT_EQ(inputtools::is_indicator(card), c.indicator) << '"' << c.card << '"';
    EXPECT_EQ(inputtools::is_field_card(card), c.field_card) << '"' << c.card << '"';
  }
}

// pos is the column where the label's slash starts, or the column of the last ';' when no label
// sits directly before it. len counts the columns from pos up to that ';'. In " 3. 1.0 /D1/ ;" the
// slash is in column 9 and "/D1/ " spans 5 columns.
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

// n counts blanks from the left. In " 7. 0.1 0.2 -0.3 0.4 ;", n=2 lands before 0.2, which gains a
// '-', and n=3 lands before -0.3, which loses it. Inserting shifts the rest right and drops
// whatever passes column 80. With no nth blank, or none before column 80, the card is unchanged.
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
  // Removing the '-' shifts the rest left by one while column 80 keeps its character, so the Z now
  // fills columns 79 and 80.
  EXPECT_EQ(std::string(card.view()), " 7. 1" + std::string(73, ' ') + "ZZ");
}

using inputtools::Card;
using inputtools::CardStore;

// A card store of whole sequences, with the pointers the load gives them.
CardStore store_of(const std::vector<std::vector<std::string>>& sequences) {
  // first and end are 1-based line numbers. Sequences of 3, 3 and 2 lines give first {1, 4, 7} and
  // end {3, 6, 8}.
  CardStore store;
  for (const auto& sequence : sequences) {
    store.first.push_back(static_cast<int>(store.line.size()) + 1);
    for (const std::string& line : sequence) store.line.emplace_back(line);
    store.end.push_back(static_cast<int>(store.line.size()));
  }
  return store;
}

// The lines without their trailing blanks, each followed by "|".
std::string lines_of(const CardStore& store) {
  std::string text;
  // The "|" separators keep leading blanks and line boundaries visible in the compared string.
  for (const Card& card : store.line) text += std::string(card.trimmed()) + "|";
  return text;
}

TEST(CardStore, EditsMoveTheSequencesAfterThem) {
  const Card added[] = {Card(" -1"), Card("SENTINEL")};
  const struct {
    const char* edit;
    std::function<void(CardStore&)> apply;
    std::vector<int> first, end;
    const char* lines;
  } cases[] = {
      {"two lines into sequence 2",
       [&](CardStore& s) { insert_lines(s, 2, 5, added); },
       {1, 4, 9, 11},
       {3, 8, 10, 11},
       "/T/|1.|SENTINEL|/F/| -1| -1|SENTINEL|SENTINEL| -9|SENTINEL|SENTINEL|"},
      {"a line of sequence 2 erased",
       [](CardStore& s) { erase_line(s, 2, 5); },
       {1, 4, 6, 8},
       {3, 5, 7, 8},
       "/T/|1.|SENTINEL|/F/|SENTINEL| -9|SENTINEL|SENTINEL|"},
      {"sequence 2 erased",
       [](CardStore& s) { erase_sequence(s, 2); },
       {1, 4, 6},
       {3, 5, 6},
       "/T/|1.|SENTINEL| -9|SENTINEL|SENTINEL|"},
      {"a sequence after sequence 2",
       [&](CardStore& s) { EXPECT_TRUE(insert_sequence(s, 2, added)); },
       {1, 4, 7, 9, 11},
       {3, 6, 8, 10, 11},
       "/T/|1.|SENTINEL|/F/| -1|SENTINEL| -1|SENTINEL| -9|SENTINEL|SENTINEL|"},
      {"a marker line in front of sequence 3",
       [](CardStore& s) { EXPECT_EQ(place_marker(s, 3), inputtools::MarkerPlace::kInsertedLine); },
       {1, 4, 7, 10},
       {3, 6, 9, 10},
       "/T/|1.|SENTINEL|/F/| -1|SENTINEL| /*PLOT*/| -9|SENTINEL|SENTINEL|"},
  };
  for (const auto& c : cases) {
    CardStore store = store_of(
        {{"/T/", "1.", "SENTINEL"}, {"/F/", " -1", "SENTINEL"}, {" -9", "SENTINEL"}, {"SENTINEL"}});
    c.apply(store);
    EXPECT_EQ(store.first, c.first) << c.edit;
    EXPECT_EQ(store.end, c.end) << c.edit;
    EXPECT_EQ(lines_of(store), c.lines) << c.edit;
  }
}

TEST(CardStore, TheSequenceTableHoldsTwentySequences) {
  const Card added[] = {Card(" -1"), Card("SENTINEL")};
  for (int sequences : {19, 20}) {
    std::vector<std::vector<std::string>> deck{{"/T/", "SENTINEL"}};
    for (int i = 2; i < sequences; ++i) deck.push_back({" -1", "SENTINEL"});
    deck.push_back({"SENTINEL"});
    CardStore store = store_of(deck);
    // insert_sequence succeeds only while fewer than kMaxSequences are in use. With 19 sequences
    // it makes 20 and the lines go from 37 to 39; with 20 it returns false and leaves 39 lines.
    const bool fits = sequences < inputtools::kMaxSequences;
    EXPECT_EQ(insert_sequence(store, 1, added), fits) << sequences;
    EXPECT_EQ(store.nseq(), fits ? sequences + 1 : sequences) << sequences;
    // Every sequence but the last has two lines, which gives 2 * sequences - 1 lines in use.
    EXPECT_EQ(store.lines_in_use(), 2 * sequences - 1 + (fits ? 2 : 0)) << sequences;
  }
}

TEST(CardStore, RemovesTheFirstMarkerOnly) {
  const std::string full = "/*PLOT*" + std::string(72, 'T') + "Z";
  const struct {
    std::string basic_title, fit_title;
    std::string basic_after, fit_after;
  } cases[] = {
      {full, "/F/", "/" + std::string(72, 'T') + "Z", "/F/"},  // the last six columns become blank
      {"/*PLOT*A/", "/*PLOT*B/", "/A/", "/*PLOT*B/"},
      {"/A/       *PLOT*", "/*PLOT*B/", "/A/       *PLOT*", "/B/"},  // column 11 is no marker
  };
  for (const auto& c : cases) {
    CardStore store =
        store_of({{c.basic_title, "SENTINEL"}, {c.fit_title, " -1", "SENTINEL"}, {"SENTINEL"}});
    // remove_marker takes *PLOT* out of the first title only if it holds one right after the
    // leading slash; otherwise it takes it from the fit title. The removal shifts the title left
    // and blanks the freed columns.
    remove_marker(store);
    EXPECT_EQ(store.at(1), Card(c.basic_after)) << c.basic_title;
    EXPECT_EQ(store.at(3), Card(c.fit_after)) << c.basic_title;
  }
}

}  // namespace
