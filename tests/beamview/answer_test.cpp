// The answers of the main prompt, the second-order codes of the command
// line and the DAC values typed at the inspector's prompt.
#include "beamview/shared/answer.h"

#include <gtest/gtest.h>

#include "beamview/display/dac_answer.h"
#include "beamview/display/second_order_mode.h"

namespace beamview {
namespace {

TEST(Answers, LeadingCharactersChooseTheCommand) {
  struct Case {
    std::string_view answer;
    Command command;
  };
  const Case cases[] = {
      {"MOUSE1  123.0  540.0", Command::kPrintMenu},
      {"MOUSE3    5.0    1.0", Command::kInspect},
      {"MOUSE2  800.0    0.0", Command::kNothing},
      {"mouse1", Command::kEnd},
      {"CONTROL_Z", Command::kEnd},
      {"CONTROL", Command::kPrintColour},  // C alone counts, CONTROL_Z needs all 9
      {"P1", Command::kPrintDev1},
      {"p1x", Command::kPrintDev1},
      {"P2", Command::kPrintDev2},
      {"p2", Command::kPrintDev2},
      {"PX", Command::kPrintDac},
      {"px", Command::kPrintDac},
      {"PG", Command::kPrintGauss},
      {"pg", Command::kPrintGauss},
      {"Px", Command::kEnd},  // mixed case is no command
      {"pX", Command::kEnd},
      {"P", Command::kEnd},
      {"L", Command::kPrintBw},
      {"lasercopy", Command::kPrintBw},
      {"C", Command::kPrintColour},
      {"c", Command::kPrintColour},
      {"NE", Command::kEditRun},
      {"ne", Command::kEditRun},
      {"NI", Command::kInputRun},
      {"ni", Command::kInputRun},
      {"Ne", Command::kEnd},
      {"R", Command::kQuadRun},
      {"r", Command::kQuadRun},
      {"R1", Command::kEnd},  // R must stand alone
      {"RUN", Command::kEnd},
      {"N", Command::kRedraw},
      {"n", Command::kRedraw},
      {"N1", Command::kEnd},
      {" N", Command::kEnd},
      {"", Command::kEnd},
      {"x", Command::kEnd},
  };
  for (const Case& c : cases) EXPECT_EQ(command_of(c.answer), c.command) << c.answer;
}

TEST(Answers, PointerPositionInCharacters7To20) {
  Pointer p = pointer_of("MOUSE1  123.0  540.0");
  EXPECT_EQ(p.x, 123.0f);
  EXPECT_EQ(p.y, 540.0f);
  p = pointer_of("MOUSE3    0.5 -700.9");
  EXPECT_EQ(p.x, 0.5f);
  EXPECT_EQ(p.y, -700.9f);
  // Typed "MOUSE1" with text that holds no numbers: no position, which the
  // main window takes as the origin.
  EXPECT_FALSE(read_pointer("MOUSE1 here").has_value());
  p = pointer_of("MOUSE1 here");
  EXPECT_EQ(p.x, 0.0f);
  EXPECT_EQ(p.y, 0.0f);
}

TEST(SecondOrderMode, ArgumentOneBeginsWith2ND) {
  EXPECT_TRUE(second_order_mode("2ND"));
  EXPECT_TRUE(second_order_mode("2NDX"));
  EXPECT_FALSE(second_order_mode("2nd"));
  EXPECT_FALSE(second_order_mode(" 2ND"));
  EXPECT_FALSE(second_order_mode(""));
}

// Four items of a zero byte and three characters, then four zero bytes.
TEST(SecondOrderMode, CodesTakeTheFirstThreeCharactersOfEachArgument) {
  using namespace std::string_view_literals;
  EXPECT_EQ(second_order_codes({"111", "1266", "3", ""}).view(),
            "\0"
            "111\0"
            "126\0"
            "3  \0"
            "   \0\0\0\0"sv);
  EXPECT_EQ(no_second_order_codes().view(),
            std::string_view("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20));
}

TEST(DacAnswers, IntegerUpToTheFirstBlank) {
  struct Case {
    std::string_view typed;
    std::optional<std::int32_t> value;
  };
  const Case cases[] = {
      {"2500", 2500},
      {"-120", -120},
      {"1234567", 123456},  // characters 1-6 when none of 2-6 is blank
      {"7", 7},
      {"12345 6", 12345},
      {"4 2", 4},
      {" 2500", std::nullopt},  // a leading blank writes nothing
      {"", std::nullopt},
      {"12.5", std::nullopt},
      {"abc", std::nullopt},
      {"25a", std::nullopt},
      {"MOUSE1  123.0  540.0", std::nullopt},
      {"CONTROL_Z", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(dac_answer(DacAnswer(c.typed)), c.value) << c.typed;
}

}  // namespace
}  // namespace beamview
