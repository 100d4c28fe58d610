// Which components the second-order plot draws, from the command-line codes.
#include "beamview/second_order/second_order_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/beamview/second_order_fixture.h"

namespace {

using beamview_test::codes;

// Each accepted code as "ijk<-argument".
std::vector<std::string> accepted(const beamview::SecondOrderCodes& inf) {
  const beamview::AcceptedCodes list = beamview::accept_codes(inf);
  std::vector<std::string> out;
  for (int l = 0; l < list.count; ++l) {
    const auto& c = list.code[static_cast<std::size_t>(l)];
    out.push_back(std::to_string(c.i * 100 + c.j * 10 + c.k) + "<-" + std::string(c.argument));
  }
  return out;
}

TEST(SecondOrderCodes, AcceptedInArgumentOrder) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{"116", "226"}, {"116<-116", "226<-226"}},
      {{"121", "111"}, {"112<-121", "111<-111"}},  // j and k put in file order
      {{"999", "112"}, {"112<-112"}},
      {{"999", "112", "334"}, {"112<-112", "334<-334"}},
      {{"000", "112"}, {}},  // 000 ends the list
      {{"612", "012", "102"}, {}},
      {{"1166", "22", "2a6", "566"}, {"116<-116", "566<-566"}},  // 3 characters; digits only
      {{"-11", "+11", "556"}, {"556<-556"}},                     // a sign reads as 0
      {{"111", "222", "333", "444"}, {"111<-111", "222<-222", "333<-333", "444<-444"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    const beamview::SecondOrderCodes inf = codes(c.arguments);
    EXPECT_EQ(accepted(inf), c.expected) << c.arguments.size() << " arguments";
  }
}

// The list ends at the first item of blanks; zero bytes in an item skip it.
TEST(SecondOrderCodes, BlankItemEndsZeroBytesSkip) {
  beamview::SecondOrderCodes inf = codes({"112", "", "113"});
  EXPECT_EQ(accepted(inf), std::vector<std::string>{"112<-112"});
  inf = codes({"112", "", "113"});
  for (std::size_t c = 5; c < 8; ++c) inf[c] = '\0';
  EXPECT_EQ(accepted(inf), (std::vector<std::string>{"112<-112", "113<-113"}));
}

}  // namespace
