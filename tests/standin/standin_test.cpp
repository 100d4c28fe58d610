// The stand-ins for the outside computation and scripts, run in a working
// directory laid out from the example beam line as `make demo` does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SUITE_SOURCE_DIR;
const fs::path kBin = SUITE_BIN_DIR;

std::string read_file(const fs::path& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// A working directory with the example beam line, the shell stand-ins and
// the link bin to the built programs; removed afterwards.
class WorkDir : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "standin-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    for (const char* name : {"FOR001.DAT", "QUADS.CAL", ".dispoff"})
      fs::copy_file(kSource / "standin/examples" / name, dir_ / name);
    for (const char* name : {"print", "edit", "i", "vemo2", "s"})
      fs::copy_file(kSource / "standin/scripts" / name, dir_ / name);
    fs::create_directory_symlink(kBin, dir_ / "bin");
  }
  void TearDown() override { fs::remove_all(dir_); }

  suite_test::ProgramRun run(const std::string& program, const std::vector<std::string>& args = {},
                             const std::string& input = "") {
    return suite_test::run_program(program, args, dir_.string(), input);
  }
  fs::path path(const std::string& name) const { return dir_ / name; }

  fs::path dir_;
};

using PrintScript = WorkDir;

TEST_F(PrintScript, LogsEachCallAndRendersPostScript) {
  write_file(path("OUTPUT.DAT"), "table\n");
  write_file(path("KELVA.PS"), "%!PS\nnewpath 100 100 moveto 200 200 lineto stroke\nshowpage\n");
  EXPECT_EQ(run("./print", {"text", "OUTPUT.DAT"}).exit_status, 0);
  EXPECT_EQ(run("./print", {"dev1", "KELVA.PS"}).exit_status, 0);
  EXPECT_EQ(read_file(path("print.log")), "print text OUTPUT.DAT\nprint dev1 KELVA.PS\n");
  if (system("command -v gs >/dev/null 2>&1") == 0) {
    EXPECT_EQ(read_file(path("KELVA.pdf")).substr(0, 5), "%PDF-");
  }
  EXPECT_FALSE(fs::exists(path("OUTPUT.pdf")));
}

TEST_F(PrintScript, RefusesWhatIsNotAPlainFileOrMode) {
  write_file(path("KELVA.PS"), "%!PS\nshowpage\n");
  const std::vector<std::vector<std::string>> calls = {{"bw", "KELVA.PS;touch pwned"},
                                                       {"bw", "$(touch pwned)"},
                                                       {"bw", "-sOutputFile=pwned"},
                                                       {"bw", "../KELVA.PS"},
                                                       {"lp", "KELVA.PS"},
                                                       {"bw", "MISSING.PS"},
                                                       {"bw", "%d.PS"}};
  for (const auto& args : calls) {
    const auto result = run("./print", args);
    EXPECT_EQ(result.exit_status, 1) << args[0] << " " << args[1];
    EXPECT_NE(result.err, "") << args[1];
  }
  EXPECT_FALSE(fs::exists(path("pwned")));
  EXPECT_FALSE(fs::exists(path("print.log")));
}

using Vemo2Script = WorkDir;

TEST_F(Vemo2Script, SetsTheFieldOfTheCardsWithTheSameLabel) {
  const std::string before = read_file(path("FOR001.DAT"));
  // Cards as the display program writes them: the later card for Q9 wins.
  write_file(path("FOR024.DAT"),
             " 5. 0.4000   1.000  15.00 /Q9  / ;\n"
             " 5. 0.4000  -3.100  15.00 /Q9  / ;\n"
             " 5. 0.5000   1.500  20.00 /Q1  / ;\n"
             " 5. 0.5000   9.000  20.00 /NONE/ ;\n");
  fs::permissions(path("FOR001.DAT"), fs::perms::owner_read | fs::perms::owner_write);
  const auto result = run("./vemo2");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_NE(result.err.find("no quadrupole NONE"), std::string::npos);
  std::string expected = before;
  const auto replace = [&](const std::string& from, const std::string& to) {
    const std::size_t at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  };
  replace(" 5. 0.4 -2.940 15.0 /Q9/ ;\n", " 5. 0.4 -3.100 15.0 /Q9/ ;\n");
  replace(" 5. 0.5 1.733 20.0 /Q1/ ;\n", " 5. 0.5 1.500 20.0 /Q1/ ;\n");
  EXPECT_EQ(read_file(path("FOR001.DAT")), expected);
  // The fit sequences' label cards for Q9 carry no field and stay as they were.
  EXPECT_NE(expected.find("  5.01 /Q9/ ;\n"), std::string::npos);
  EXPECT_EQ(fs::status(path("FOR001.DAT")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  int leftovers = 0;
  for (const auto& entry : fs::directory_iterator(dir_))
    leftovers += entry.path().filename().string().starts_with("FOR001.DAT.");
  EXPECT_EQ(leftovers, 0);
}

TEST_F(Vemo2Script, WithoutCardsLeavesTheInputAlone) {
  const std::string before = read_file(path("FOR001.DAT"));
  write_file(path("FOR024.DAT"), "");
  EXPECT_EQ(run("./vemo2").exit_status, 0);
  EXPECT_EQ(read_file(path("FOR001.DAT")), before);
}

using StandinListing = WorkDir;

TEST_F(StandinListing, HasTheShapeTheElementListerReads) {
  const auto result = run((kBin / "standin_optics").string(), {"--listing"});
  ASSERT_EQ(result.exit_status, 0) << result.out << result.err;
  const std::vector<std::string> lines = lines_of(read_file(path("FOR002.DAT")));
  ASSERT_GT(lines.size(), 3U);
  EXPECT_EQ(lines[0], " /Transfer line T2 to the target station/");
  EXPECT_EQ(lines[1].substr(0, 7), "1*PLOT*");
  int elements = 0;
  for (const std::string& line : lines) elements += line.size() > 1 && line[1] == '*';
  // 49 elements and the transfer-matrix heading.
  EXPECT_EQ(elements, 49 + 1);
  EXPECT_EQ(lines[2].substr(0, 16), " *BEAM*     BEAM");
  EXPECT_NE(std::find(lines.begin(), lines.end(), " *TRANSFORM 1*"), lines.end());
}

}  // namespace
