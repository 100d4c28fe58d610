// tablist in a real terminal emulator (tmux, 80 x 24): the screen a user
// sees, with the title and prompt rows kept while a table scrolls below.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/listers_tables/fixtures.h"

namespace listers_tables_test {
namespace {

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    socket_ = "listers-" + std::to_string(::getpid());
    write_plot_title(dir_, "BEAM LINE 1");
    std::vector<plotfiles::MagnetTableRecord> bends;
    for (int i = 1; i <= 25; ++i) {
      bends.push_back(magnet("*BEND*    ", "B" + std::to_string(i), 1.0F, 30.0F, 2.0F));
    }
    write_magnets(dir_, bends);
  }
  void TearDown() override { tmux("kill-server"); }

  std::string tmux(const std::string& args) {
    const std::string command = "tmux -L " + socket_ + " " + args + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      std::array<char, 4096> buffer;
      std::size_t n = 0;
      while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
      ::pclose(pipe);
    }
    return out;
  }

  // The 24 rows of the screen once `wanted` appears on it (or as it is
  // when the program never shows it).
  std::vector<std::string> screen_showing(const std::string& wanted) {
    std::string text;
    for (int attempt = 0; attempt < 400; ++attempt) {
      text = tmux("capture-pane -p -t lister");
      if (text.find(wanted) != std::string::npos) break;
      ::usleep(25000);
    }
    std::vector<std::string> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    rows.resize(24);
    return rows;
  }

  suite_test::WorkDir dir_;
  std::string socket_;
};

TEST_F(TerminalTest, TitleAndPromptStayWhileATableScrollsBelow) {
  tmux("-f /dev/null new-session -d -s lister -x 80 -y 24 -c '" + dir_.path().string() + "' '" +
       std::string(SUITE_BIN_DIR) + "/tablist'");
  const std::string prompt_row_2 =
      "enter keyword: BE(AM), B(ENDS), Q(UADS), F(ITS), S(HIFTS), C(OOR)";
  const std::string prompt_row_3 = " QD(AC), B(EAM)L(INE), D(ISPLAY), P(RINT), SC(REEN), FI(LE):";

  std::vector<std::string> rows = screen_showing(prompt_row_3);
  EXPECT_EQ(rows[0], "BEAM LINE 1");
  EXPECT_EQ(rows[1], prompt_row_2);
  EXPECT_EQ(rows[2], prompt_row_3);

  tmux("send-keys -t lister b Enter");
  rows = screen_showing("<CR> for continue");
  EXPECT_EQ(rows[0], "BEAM LINE 1");
  EXPECT_EQ(rows[1], prompt_row_2);
  EXPECT_EQ(rows[2], prompt_row_3 + std::string(69 - prompt_row_3.size(), ' ') + "b");
  EXPECT_EQ(rows[3], std::string(25, ' ') + "BENDING MAGNETS");
  // Rows 5 to 24 scroll: the 19th bend and the prompt fill the bottom.
  EXPECT_EQ(rows[4].substr(0, 14), "*BEND*    B1  ");
  EXPECT_EQ(rows[22].substr(0, 14), "*BEND*    B19 ");
  EXPECT_EQ(rows[23], " <CR> for continue");

  tmux("send-keys -t lister Enter");
  rows = screen_showing("B25 ");
  EXPECT_EQ(rows[0], "BEAM LINE 1");
  EXPECT_EQ(rows[1], prompt_row_2);
  EXPECT_EQ(rows[2], prompt_row_3);
  EXPECT_EQ(rows[3], std::string(25, ' ') + "BENDING MAGNETS");
  EXPECT_EQ(rows[22].substr(0, 14), "*BEND*    B25 ");
}

}  // namespace
}  // namespace listers_tables_test
