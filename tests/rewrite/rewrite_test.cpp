// The user's files that the programs rewrite whole (FOR001.DAT by fitedit,
// FOR004.DAT by tablist's display editor) are replaced in one step: with
// their owner and permissions, through a link when they are one, never
// through a link planted beside them, and never lost by an interrupt or a
// failed write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>

#include "child_setup.h"
#include "work_dir.h"

namespace {

namespace fs = std::filesystem;
using suite_test::ProgramRun;
using suite_test::WorkDir;

struct Rewriter {
  const char* program;
  const char* file;     // the user's file it rewrites
  std::string before;   // its content before the run
  std::string input;    // a session that rewrites it
  std::string after;    // its content after that session
  std::string success;  // written only once the new file is in place
  // The end of a run whose write fails: status and the start of standard error.
  int failure_status;
  std::string failure_report;
  std::string other_files;  // what else the program reads: name, newline, content
};

void PrintTo(const Rewriter& r, std::ostream* out) {
  *out << r.program;
}

const Rewriter kFitedit{
    "fitedit",
    "FOR001.DAT",
    "/T/\n  1. 1.0 ;\nSENTINEL\nSENTINEL\n",
    "\n",
    " /*PLOT*T/\n  1. 1.0 ;\n SENTINEL\n SENTINEL\n",
    " FOR001.DAT modified.\n",
    1,
    " FOR001.DAT not rewritten: File too large\n",
    "",
};

const Rewriter kTablist{
    "tablist",
    "FOR004.DAT",
    "ZMIN       1.0\nYTIT       730\n",
    "d\nZMIN,2.\n\n",
    "ZMIN            2.00\nYTIT          730.00\n",
    "\x1b[2;25H" + std::string(30, ' ') + "\n",
    128 + SIGABRT,
    "rewrite: File too large\napparent state: unit 4 named FOR004.DAT\n",
    "FOR009.DAT\n Zmin=  0.00 m\nRUN 8\n       730\n         0\n",
};

class SafeRewrite : public ::testing::TestWithParam<Rewriter> {
 protected:
  void SetUp() override {
    const Rewriter& r = GetParam();
    if (!r.other_files.empty()) {
      const std::size_t newline = r.other_files.find('\n');
      dir_.write(r.other_files.substr(0, newline), r.other_files.substr(newline + 1));
    }
    dir_.write(r.file, r.before);
    listing_before_ = dir_.listing();
  }
  ProgramRun run(const suite_test::ChildSetup& setup = {}) {
    return dir_.run(GetParam().program, GetParam().input, {}, setup);
  }
  struct stat status_of(const char* name) const {
    struct stat s {};
    ::lstat(dir_.file(name).c_str(), &s);
    return s;
  }
  // The old file byte for byte, and no temporary file left anywhere.
  void expect_untouched() const {
    EXPECT_EQ(dir_.read(GetParam().file), GetParam().before);
    EXPECT_EQ(dir_.listing(), listing_before_);
  }

  WorkDir dir_;
  std::string listing_before_;
};

TEST_P(SafeRewrite, NewFileKeepsOwnerAndPermissions) {
  const char* file = GetParam().file;
  ASSERT_EQ(::chmod(dir_.file(file).c_str(), 0640), 0);
  const bool as_root = ::geteuid() == 0;
  if (as_root) {
    ASSERT_EQ(::chown(dir_.file(file).c_str(), 1234, 5678), 0);
  }
  const ProgramRun r = run();
  EXPECT_EQ(r.status(), 0) << r.err;
  EXPECT_NE(r.out.find(GetParam().success), std::string::npos);
  EXPECT_EQ(dir_.read(file), GetParam().after);
  const struct stat s = status_of(file);
  EXPECT_EQ(s.st_mode & 07777, 0640u);
  if (as_root) {
    EXPECT_EQ(s.st_uid, 1234u);
    EXPECT_EQ(s.st_gid, 5678u);
  }
  EXPECT_EQ(dir_.listing(), listing_before_);
}

TEST_P(SafeRewrite, LinksPlantedUnderFixedNamesAreNeverFollowed) {
  WorkDir elsewhere;
  elsewhere.write("victim", "keep\n");
  const std::string file = GetParam().file;
  for (const std::string& name : {file + ".new", file + ".tmp", file + ".XXXXXX"}) {
    fs::create_symlink(elsewhere.file("victim"), dir_.file(name));
  }
  const std::string listing = dir_.listing();
  EXPECT_EQ(run().status(), 0);
  EXPECT_EQ(dir_.read(file), GetParam().after);
  EXPECT_EQ(elsewhere.read("victim"), "keep\n");
  EXPECT_EQ(elsewhere.listing(), "victim\n");
  EXPECT_EQ(dir_.listing(), listing);
}

TEST_P(SafeRewrite, LinkedFileIsReplacedAndTheLinkStays) {
  const char* file = GetParam().file;
  fs::create_directory(dir_.file("decks"));
  dir_.write("decks/mine", GetParam().before);
  ASSERT_EQ(::chmod(dir_.file("decks/mine").c_str(), 0604), 0);
  fs::remove(dir_.file(file));
  fs::create_symlink("decks/mine", dir_.file(file));
  EXPECT_EQ(run().status(), 0);
  EXPECT_EQ(fs::read_symlink(dir_.file(file)), "decks/mine");
  EXPECT_EQ(dir_.read("decks/mine"), GetParam().after);
  struct stat s {};
  ::stat(dir_.file("decks/mine").c_str(), &s);
  EXPECT_EQ(s.st_mode & 07777, 0604u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.file("decks")), {}), 1);
}

TEST_P(SafeRewrite, InterruptBeforeTheRenameLeavesTheOldFile) {
  const ProgramRun r = run(suite_test::interrupt_at_rename());
  EXPECT_EQ(r.status(), 1);
  EXPECT_EQ(r.err, "Interrupt\n");
  EXPECT_EQ(r.out.find(GetParam().success), std::string::npos);
  expect_untouched();
}

TEST_P(SafeRewrite, FailedWriteSaysWhyAndLeavesTheOldFile) {
  const ProgramRun r = run(suite_test::file_size_limit(8));
  EXPECT_EQ(r.status(), GetParam().failure_status);
  EXPECT_EQ(r.err.substr(0, GetParam().failure_report.size()), GetParam().failure_report);
  EXPECT_EQ(r.out.find(GetParam().success), std::string::npos);
  expect_untouched();
}

// A content longer than the output buffer meets the failure while it is
// still being written: the program ends through the fatal report, which
// gives the reason, and the temporary file goes with it.
TEST(SafeRewriteOfALongFile, FailureWhileWritingLeavesTheOldFile) {
  WorkDir dir;
  std::string deck = "/LONG/\n";
  for (int i = 0; i < 996; ++i) deck += " 16. 3. 0.0 ;" + std::string(65, ' ') + "x\n";
  deck += "SENTINEL\nSENTINEL\n";
  dir.write("FOR001.DAT", deck);
  const ProgramRun r = dir.run("fitedit", "\n", {}, suite_test::file_size_limit(8));
  EXPECT_EQ(r.status(), 128 + SIGABRT);
  EXPECT_EQ(r.err.substr(0, 27), "write sfe: File too large\na");
  EXPECT_EQ(dir.read("FOR001.DAT"), deck);
  EXPECT_EQ(dir.listing(), "FOR001.DAT\n");
}

INSTANTIATE_TEST_SUITE_P(Programs, SafeRewrite, ::testing::Values(kFitedit, kTablist),
                         [](const auto& info) { return std::string(info.param.program); });

}  // namespace
