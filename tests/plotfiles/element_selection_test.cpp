// Picking an element by a typed answer: z with implied decimals or whole
// numbers, labels, next and previous round the table.
#include "plotfiles/element_selection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using plotfiles::ElementColumns;
using plotfiles::select_element;

// Z 0.0, 0.5, ... 3.0 with these labels.
std::vector<ElementColumns> line(const char* sixth = "SX1") {
  const char* labels[] = {"BEAM", "D1", "Q1", "", "HALT", sixth, "Q2"};
  std::vector<ElementColumns> elements(7);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    elements[i].Z = 0.5F * static_cast<float>(i);
    elements[i].LABEL = labels[i];
  }
  return elements;
}

int pick(const char* answer, int current, const char* layout = "(F20.1)",
         const char* sixth = "SX1") {
  const rec::Text<20> typed = answer;
  return select_element(typed, layout, current, line(sixth));
}

TEST(ElementSelection, TypedZWithImpliedDecimals) {
  struct Case {
    const char* answer;
    int current;
    int expected;
  };
  const Case cases[] = {
      {"12", 0, 4},    // 1.2: the first element at or beyond it (Z 1.5)
      {"10", 0, 3},    // 1.0 exactly
      {"12.", 0, 0},   // 12.0: beyond the last element
      {"1234", 0, 0},  // a label of digits is a z, 123.4
      {"7", 5, 3},     // 0.7 from anywhere
      {"2.6", 0, 7},
  };
  for (const Case& c : cases) EXPECT_EQ(pick(c.answer, c.current), c.expected) << c.answer;
  // Whole numbers where the layout has no decimals.
  EXPECT_EQ(pick("2", 0, "(F20.0)"), 5);
  // An element labelled "%%%%" matches every typed number that reaches it.
  EXPECT_EQ(pick("2.6", 0, "(F20.1)", "%%%%"), 6);
  EXPECT_EQ(pick("12.", 0, "(F20.1)", "%%%%"), 6);
}

TEST(ElementSelection, NextAndPreviousWrapRound) {
  struct Case {
    const char* answer;
    int current;
    int expected;
  };
  const Case cases[] = {
      {"", 0, 1},   {"", 3, 4},    {"", 7, 1},    {"0", 2, 3},  {"0.", 2, 3},
      {"-", 2, 3},  {"D1", 2, 3},  {"e12", 2, 3}, {"-1", 0, 7}, {"-1", 1, 7},
      {"-1", 5, 4}, {"-1.", 5, 4}, {"-3", 2, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pick(c.answer, c.current), c.expected) << "[" << c.answer << "] from " << c.current;
  }
}

TEST(ElementSelection, LabelsOnTheirFirstFourCharacters) {
  struct Case {
    const char* answer;
    int expected;
  };
  const Case cases[] = {
      {"Q2", 7}, {"HALT", 5}, {"Q1  xyz", 3}, {"Q1xyz", 0}, {"q1", 0}, {"Help", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(pick(c.answer, 4), c.expected) << c.answer;
  EXPECT_EQ(pick("%%%%", 4, "(F20.1)", "%%%%"), 6);
}

}  // namespace
