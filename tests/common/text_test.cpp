// Comparison, assignment and joining of fixed-length texts.
#include "common/text.h"

#include <gtest/gtest.h>

namespace {

// The shorter text acts as if padded with blanks, and case matters. Bytes compare as unsigned:
// \xC0 sorts after '~' and \x80 sorts after a blank. "A" pads to "A " and sorts after "A\x01", and
// "AB" pads to "AB  " and sorts before "AB C".
TEST(Text, ComparesAsIfBlankPadded) {
  EXPECT_EQ(rec::text_compare("*BEND*    ", "*BEND*"), 0);
  EXPECT_EQ(rec::text_compare("AB", "AB  "), 0);
  EXPECT_NE(rec::text_compare("q1", "Q1"), 0);
  EXPECT_LT(rec::text_compare("AB", "AC"), 0);
  EXPECT_GT(rec::text_compare("A\xC0", "A~"), 0);
  EXPECT_GT(rec::text_compare("A", "A\x01"), 0);
  EXPECT_GT(rec::text_compare("AB\x80", "AB"), 0);
  EXPECT_LT(rec::text_compare("AB", "AB C"), 0);
}

TEST(Text, AssignsCutOrPadded) {
  rec::Text<4> label = "Q1";
  EXPECT_EQ(label.view(), "Q1  ");
  label = "QUADRUPOLE";
  EXPECT_EQ(label.view(), "QUAD");
  EXPECT_EQ(rec::Text<10>("*BEND*").view(), "*BEND*    ");
  EXPECT_EQ(rec::Text<6>("AB  ").trimmed(), "AB");

  char overlap[] = "abcdef";
  // Source and destination overlap by one character, and the result is as if the source had been
  // copied first.
  rec::text_assign(std::span<char>(overlap + 1, 5), std::string_view(overlap, 5));
  EXPECT_EQ(std::string(overlap), "aabcde");

  rec::Text<8> joined;
  // The three parts join to "FOR007.DAT.3", which is cut to the 8 characters of the target.
  rec::text_join(joined.span(), {"FOR007", ".DAT", ".3"});
  EXPECT_EQ(joined.view(), "FOR007.D");
}

}  // namespace
