// What an answer of the ellipse viewers asks for, and the menu's picks.
#include "beamview/ellipses/ellipse_answers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace beamview;

// Turns a request into text for comparison: a print shows its command, colour and echo flag, and
// every other kind shows its name only; "?" is reached only for a kind outside the listed cases.
std::string described(const ViewerRequest& r) {
  switch (r.kind) {
    case AnswerKind::kPrint:
      return std::string(r.command) + " colour " + std::to_string(r.colour) +
             (r.echo_second ? " echo" : "");
    case AnswerKind::kHelp:
      return "help";
    case AnswerKind::kFrames:
      return "frames " + std::to_string(r.frames);
    case AnswerKind::kQuit:
      return "quit";
    case AnswerKind::kSelect:
      return "select";
  }
  return "?";
}

// Builds the answer from the C string and classifies it in one step.
std::string of(const char* answer) {
  return described(classify_answer(ViewerAnswer(answer)));
}

// The table pins down precedence and case: "Co" is a colour copy but "CO" selects, and mixed-case
// "Help" and "Quit" select, while their upper- and lower-case spellings keep their meaning.
TEST(EllipseAnswers, FirstMatchingRuleWins) {
  struct Case {
    const char* answer;
    const char* request;
  };
  const Case cases[] = {
      {"L", "./print bw KELVA.PS colour 0"},
      {"lx", "./print bw KELVA.PS colour 0"},
      {"C", "./print c KELVA.PS colour 1 echo"},
      {"c3", "./print c KELVA.PS colour 1 echo"},
      {"control_z", "./print c KELVA.PS colour 1 echo"},  // a lower-case o does not count
      {"Co", "./print c KELVA.PS colour 1 echo"},
      {"CO", "select"},
      {"COL", "select"},
      {"P1", "./print dev1 KELVA.PS colour 1"},
      {"p1x", "./print dev1 KELVA.PS colour 1"},
      {"P2", "./print dev2 KELVA.PS colour 0"},
      {"p2", "./print dev2 KELVA.PS colour 0"},
      {"P3", "select"},
      {"Pp1", "select"},
      {"HELP", "help"},
      {"helpme", "help"},
      {"Help", "select"},
      {"*1", "frames 1"},
      {"*2", "frames 2"},
      {"*3x", "frames 3"},
      {"*4", "frames 4"},
      {"*5", "select"},
      {"* 2", "select"},
      {"quit", "quit"},
      {"QUITTING", "quit"},
      {"Quit", "select"},
      {"CONTROL_Z", "quit"},
      {"HALT", "select"},
      {"", "select"},
      {"-1", "select"},
      {"MOUSE2  12.0  30.0", "select"},
      {"Q1", "select"},
  };
  // The brackets make an empty answer or trailing blanks visible in the failure message.
  for (const Case& c : cases) EXPECT_EQ(of(c.answer), c.request) << "[" << c.answer << "]";
}

TEST(EllipseAnswers, MenuEntries) {
  // Every menu entry is exactly 21 characters wide.
  for (std::string_view entry : kViewerMenu) EXPECT_EQ(entry.size(), 21U) << entry;
  struct Case {
    int pick;
    const char* after;
    bool goes_on;
  };
  const char* mouse = "MOUSE1  400.0  300.0";
  // A pick overwrites the first two characters of the mouse answer, so "MOUSE1" with pick 2
  // becomes "*1USE1"; pick 9 empties it, pick 10 sets "-1", and pick 11 leaves it unchanged and
  // returns false.
  const Case cases[] = {
      {1, "HELPE1  400.0  300.0", true},
      {2, "*1USE1  400.0  300.0", true},
      {5, "*4USE1  400.0  300.0", true},
      {6, "P1USE1  400.0  300.0", true},
      {7, "P2USE1  400.0  300.0", true},
      {8, "LOUSE1  400.0  300.0", true},
      {9, "", true},
      {10, "-1", true},
      {11, "MOUSE1  400.0  300.0", false},
      {0, "MOUSE1  400.0  300.0", true},
  };
  for (const Case& c : cases) {
    // A fresh answer for each case, since apply_menu_pick changes the answer in place.
    ViewerAnswer answer = mouse;
    EXPECT_EQ(apply_menu_pick(c.pick, answer), c.goes_on) << c.pick;
    EXPECT_EQ(answer.view(), ViewerAnswer(c.after).view()) << c.pick;
  }
  // What the picks then ask for.
  ViewerAnswer answer = mouse;
  // Pick 8 leaves "LO..." and so classifies as a black-and-white copy; pick 3 leaves "*2..." and
  // so asks for two frames.
  apply_menu_pick(8, answer);
  EXPECT_EQ(described(classify_answer(answer)), "./print bw KELVA.PS colour 0");
  answer = mouse;
  apply_menu_pick(3, answer);
  EXPECT_EQ(described(classify_answer(answer)), "frames 2");
}

}  // namespace
