// How a program of the suite ends: stops, exit statuses, the fatal report,
// the signals, and the cutting of files on the way out.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "child_setup.h"
#include "work_dir.h"

namespace {

// SUITE_TEST_BIN_DIR is a compile definition that names where the probe program is built.
const std::string kProbe = std::string(SUITE_TEST_BIN_DIR) + "/record_probe";

// Runs the probe in the work directory with the given arguments, and sends input to its standard
// input.
suite_test::ProgramRun probe(const suite_test::WorkDir& dir, std::vector<std::string> args,
                             const std::string& input = "") {
  return dir.run(kProbe, input, args);
}

const std::string kLongFile = std::string(100, 'x');
// The explicit length of 12 keeps the zero bytes. These are the bytes the probe's single
// four-character unformatted record should leave, so a match against what was a 100-byte file
// shows the file was cut after the record.
const std::string kShortRecord = std::string("\0\0\0\4ABCD\0\0\0\4", 12);

// A plain stop prints nothing and exits with 0. A stop with text writes "STOP <text> statement
// executed" to standard error. exit_program passes its number on as the exit status.
TEST(ProgramEnd, StopsAndExits) {
  suite_test::WorkDir dir;
  auto run = probe(dir, {"stop"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out + run.err, "");
  run = probe(dir, {"stop-text"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "STOP To many Fit Constraints statement executed\n");
  run = probe(dir, {"exit"});
  EXPECT_EQ(run.exit_status, 3);
}

// The probe runs itself again with interrupt and quit ignored. After start, raising both signals
// must not end it.
TEST(ProgramEnd, InterruptAndQuitIgnoredAtStartStayIgnored) {
  suite_test::WorkDir dir;
  const auto run = probe(dir, {"start-ignoring"});
  EXPECT_EQ(run.out, " still running\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exit_status, 0);
}

// Each message line starts with a blank, and a Text<4> is printed with its padding. 1 + 50 + 40
// passes 80, so the b's go to a new line. The 79 c's stay on one line, but 39 d's then 40 e's are
// split. A missing third argument gives six blanks.
TEST(ProgramEnd, MessagesBreakBeforeColumnEighty) {
  suite_test::WorkDir dir;
  const auto run = probe(dir, {"messages", "abc"});
  EXPECT_EQ(run.out,
            " AB  CD\n"
            " " +
                std::string(50, 'a') + "\n " + std::string(40, 'b') +
                "\n"
                " " +
                std::string(79, 'c') +
                "\n"
                " " +
                std::string(39, 'd') + "\n " + std::string(40, 'e') +
                "\n"
                " [abc   ][      ]\n");
}

// The command's output comes before " before", although the message was issued first. The text
// after the zero byte is not echoed.
TEST(ProgramEnd, ShellCallDoesNotPushOutBufferedOutput) {
  suite_test::WorkDir dir;
  EXPECT_EQ(probe(dir, {"shell"}).out, "from-shell\n before\n");
}

TEST(ProgramEnd, FatalReportNamesPlaceUnitAndTransfer) {
  suite_test::WorkDir dir;
  struct Case {
    std::vector<std::string> args;
    std::string input;
    std::string report;
  };
  // Each report gives the failing step and its reason, then the unit with its file name. Formatted
  // transfers also get the last layout. The report ends with the kind of transfer.
  const Case cases[] = {
      {{"fatal-empty"},
       "",
       "start: end of file\napparent state: unit 2 named empty.dat\n"
       "lately reading sequential unformatted external IO\n"},
      {{"fatal-open"},
       "",
       "open: No such file or directory\napparent state: unit 2 named missing.dat\n"
       "lately writing sequential formatted external IO\n"},
      {{"fatal-off-end"},
       "",
       "do_us: off end of record\napparent state: unit 3 named eight.dat\n"
       "lately reading sequential unformatted external IO\n"},
      {{"fatal-format"},
       "  12x\n",
       "fmt: read unexpected character\napparent state: unit 5 (unnamed)\nlast format: (I6)\n"
       "lately reading sequential formatted external IO\n"},
      {{"fatal-unit"},
       "",
       "startio: illegal unit number\napparent state: unit 100 (unnamed)\nlast format: (I2)\n"
       "lately writing sequential formatted external IO\n"},
      {{"fatal-reversion"},
       "",
       "fmt: error in format\napparent state: unit 6 (unnamed)\n"
       "last format: (' ',A1,'[2;25H',30(' '))\n"
       "lately writing sequential formatted external IO\n"},
      {{"fatal-internal"},
       "",
       "startint: error in format\napparent state: internal I/O\nlast format: (I4,F8.Q)\n"
       "lately writing sequential formatted internal IO\n"},
  };
  for (const Case& c : cases) {
    const auto run = probe(dir, c.args, c.input);
    EXPECT_EQ(run.err, c.report) << c.args[0];
    // Every fatal report ends with an abort.
    EXPECT_EQ(run.signal, SIGABRT) << c.args[0];
  }
  // A failed open of an old file creates no file.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing.dat"));
}

// The handler installed by the probe runs on the fatal abort. It writes after the "open:" report
// and then exits with 7.
TEST(ProgramEnd, FatalAbortReachesAnAbortHandlerInstalledAfterStart) {
  suite_test::WorkDir dir;
  const auto run = probe(dir, {"fatal-watched"});
  EXPECT_EQ(run.err.substr(0, 6), "open: ");
  EXPECT_EQ(run.err.substr(run.err.size() - 11), "abort seen\n");
  EXPECT_EQ(run.exit_status, 7);
}

// Output pushed out at the close fails: the report gives the system's
// reason, not the cutting step's.
TEST(ProgramEnd, FailedWriteAtCloseReportsItsReason) {
  suite_test::WorkDir dir;
  // The probe runs with a file size limit of 8 bytes, so the 27-character line cannot be written
  // out when the file is closed.
  const auto run = dir.run(kProbe, "", {"fatal-write"}, suite_test::file_size_limit(8));
  const std::string report =
      "endfile: File too large\napparent state: unit 2 named big.dat\n"
      "lately writing sequential formatted external IO\n";
  // Only the start of standard error is compared with the report.
  EXPECT_EQ(run.err.substr(0, report.size()), report);
  EXPECT_EQ(run.signal, SIGABRT);
}

// A layout of every item kind whose compiled size is `size` (at least 16):
// outer parentheses 2, literal, nX, / and $ 1 each, a group 3, a field 2.
std::string layout_of_size(int size) {
  // The fixed part counts 15: outer 2, 1X 1, 'a' 1, / 1, the group 3 plus 'b' 1, I2 2 and A1 2,
  // then 3Hxyz 1 and $ 1.
  std::string layout = "(1X,'a',/,2('b',I2,A1),3Hxyz,$";
  // For size 300, 285 is left: 142 F5.1 fields use 284, and the remaining 1 adds 'c'. For 301, 143
  // fields use all 286. Run with no items, the write gives " a", then "b", then stops at I2.
  for (size -= 15; size >= 2; size -= 2) layout += ",F5.1";
  if (size == 1) layout += ",'c'";
  return layout + ")";
}

// 99 nested groups around `literals` literal items.
std::string nested_groups(int literals) {
  std::string inner = "'a'";
  for (int i = 1; i < literals; ++i) inner += ",'a'";
  // The outer parentheses count 2 and 99 groups count 297, so one literal reaches 300 and two
  // reach 301.
  return "(" + std::string(99, '(') + inner + std::string(100, ')');
}

TEST(ProgramEnd, RefusesALayoutOverTheSizeLimit) {
  suite_test::WorkDir dir;
  const struct {
    std::string layout;
    const char* out;  // null: over the limit
  } cases[] = {
      {layout_of_size(300), " a\nb\n"},
      {layout_of_size(301), nullptr},
      {nested_groups(1), "a\n"},
      {nested_groups(2), nullptr},
  };
  for (const auto& c : cases) {
    const auto run = probe(dir, {"layout", c.layout});
    if (c.out != nullptr) {
      EXPECT_EQ(run.out, c.out) << c.layout;
      EXPECT_EQ(run.exit_status, 0) << c.layout;
    } else {
      // Over the limit, the layout is echoed after the message and nothing reaches standard
      // output.
      EXPECT_EQ(run.err, "format too complicated:\n" + c.layout + "\n");
      EXPECT_EQ(run.signal, SIGABRT) << c.layout;
      EXPECT_EQ(run.out, "") << c.layout;
    }
  }
}

TEST(ProgramEnd, CutsAWrittenFileHoweverTheProgramEnds) {
  suite_test::WorkDir dir;
  // The 100-byte file is rewritten with one short record. The stop must cut the file after that
  // record.
  dir.write("data.dat", kLongFile);
  probe(dir, {"cut-at-exit"});
  EXPECT_EQ(dir.read("data.dat"), kShortRecord);

  struct Case {
    int sig;
    const char* message;
    bool exits;
  };
  // Interrupt and terminate print their message and exit with 1. Quit prints its message and then
  // aborts.
  const Case cases[] = {{SIGINT, "Interrupt\n", true},
                        {SIGTERM, "Killed\n", true},
                        {SIGQUIT, "Quit signal\n", false}};
  for (const Case& c : cases) {
    dir.write("data.dat", kLongFile);
    // The marker from the case before is removed, so run_until waits until this run has rewritten
    // the file before it sends the signal.
    std::filesystem::remove(dir.path() / "ready");
    const auto ready = [&](const std::string&) { return dir.exists("ready"); };
    const auto run = dir.run_until(kProbe, "", ready, c.sig, {"signal"});
    EXPECT_EQ(run.err, c.message);
    // A run that ends by a signal reports an exit status of -1.
    EXPECT_EQ(run.exit_status, c.exits ? 1 : -1) << c.message;
    EXPECT_EQ(run.signal, c.exits ? 0 : SIGABRT) << c.message;
    EXPECT_EQ(dir.read("data.dat"), kShortRecord) << c.message;
  }
  const std::pair<int, const char*> raised[] = {
      {SIGTRAP, "Trace trap\n"}, {SIGABRT, "IOT Trap\n"}, {SIGFPE, "Floating Exception\n"}};
  // Each raised signal prints its own message and ends in an abort, and the file is still cut.
  for (const auto& [sig, message] : raised) {
    dir.write("data.dat", kLongFile);
    const auto run = probe(dir, {"raise", std::to_string(sig)});
    EXPECT_EQ(run.err, message);
    EXPECT_EQ(run.signal, SIGABRT);
    EXPECT_EQ(dir.read("data.dat"), kShortRecord) << message;
  }
}

}  // namespace
