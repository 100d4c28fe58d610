// Missing, cut and damaged plot files: the drawing either completes with a
// page Ghostscript renders, or ends by the fatal path with its report; it
// never reads out of bounds (the sanitizer build runs these too).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plot_fixture.h"
#include "tests/graphics/ps_page.h"
#include "work_dir.h"

namespace {

using namespace beamview_test;
namespace fs = std::filesystem;

const std::string kProbe = SUITE_TEST_BIN_DIR "/picture_probe";

// Removes the last `bytes` bytes of the file, so the cut lands inside whichever record ends the
// file.
void cut(const char* name, std::uintmax_t bytes) {
  fs::resize_file(name, fs::file_size(name) - bytes);
}

// Writes FOR007.DAT with a header whose sixth value is the sample count and then `samples`
// identical samples, so the stated count and the samples held can differ, as in 2147483647 against
// 5 or -3 against 2.
void curves_counting(std::int32_t count, int samples) {
  write_curves("FOR007.DAT", {1, 1, 1, 1, 1, count, 0.0f},
               std::vector<pf::EnvelopeSample>(static_cast<std::size_t>(samples),
                                               pf::EnvelopeSample{10.0f, 300.0f, 400.0f}));
}

struct Case {
  const char* what;
  std::function<void()> damage;
  const char* fatal_report;  // a line of the report, or null when the page is drawn
};

TEST(DamagedPlotFiles, DrawOrEndByTheFatalPath) {
  const std::vector<Case> cases = {
      {"FOR008.DAT missing", [] { fs::remove("FOR008.DAT"); },
       "apparent state: unit 8 named FOR008.DAT"},
      {"FOR014.DAT missing", [] { fs::remove("FOR014.DAT"); },
       "apparent state: unit 14 named FOR014.DAT"},
      {"FOR009.DAT empty", [] { fs::resize_file("FOR009.DAT", 0); },
       "apparent state: unit 9 named FOR009.DAT"},
      {"FOR009.DAT cut after its header line", [] { fs::resize_file("FOR009.DAT", 91); },
       "apparent state: unit 9 named FOR009.DAT"},
      {"z range too wide for the header's fields",
       [] {
         // Writes the whole intact set again, with the narrower z bound, over the files already
         // written, so the header line carries asterisks and reading it fails at its format.
         PlotFixture wide;
         wide.zmin = -1000.0f;  // written as asterisks
         wide.write();
       },
       "last format: (6X,F6.2,9X,F6.2)"},
      {"FOR010.DAT empty", [] { fs::resize_file("FOR010.DAT", 0); },
       "apparent state: unit 10 named FOR010.DAT"},
      {"FOR009.DAT cut inside a label line", [] { cut("FOR009.DAT", 25); }, nullptr},
      {"FOR008.DAT cut inside a box record", [] { cut("FOR008.DAT", 9); }, nullptr},
      {"FOR010.DAT cut inside a drift record", [] { cut("FOR010.DAT", 6); }, nullptr},
      {"FOR014.DAT cut inside a marker record", [] { cut("FOR014.DAT", 6); }, nullptr},
      {"FOR007.DAT cut inside its samples", [] { cut("FOR007.DAT", 40); }, "do_us: end of file"},
      {"FOR014.DAT marker record too short",
       [] {
         // Appends to the marker file one record of only two integers; reading it as a marker runs
         // off the end of that record.
         rec::open(14, "FOR014.DAT", rec::OpenStatus::kOld, rec::Form::kUnformatted,
                   rec::Access::kAppend);
         rec::write_record(14, std::int32_t{1}, std::int32_t{500});
         rec::close(14);
       },
       "off end of record"},
      {"FOR007.DAT counting more samples than it holds", [] { curves_counting(2147483647, 5); },
       "off end of record"},
      {"FOR007.DAT with more samples than the display holds", [] { curves_counting(600, 600); },
       nullptr},
      {"FOR007.DAT with a negative count", [] { curves_counting(-3, 2); }, nullptr},
  };
  // Every case gets its own fresh working directory, so damage done by one case never reaches the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    suite_test::CurrentWorkDir dir;
    PlotFixture fixture;
    fixture.selection = pf::DriftLabelFlagRecord{1, 1};
    fixture.labels = {label_line(200.0f, "Q1", "   1.00000"),
                      label_line(300.0f, "Q2", "   2.00000")};
    fixture.drifts = {{100.0f, "D1"}, {400.0f, "S1"}};
    fixture.boxes = {{250.0f, 150.0f, 300.0f, 400.0f}, {350.0f, 250.0f, 300.0f, 400.0f}};
    fixture.flags = {1, 1, 1};
    fixture.markers = {{1, 500, 200}, {2, 600, 400}};
    // The intact files come first and the damage is applied to one of them afterwards, so each
    // case differs from the sound set in just the file it names.
    fixture.write();
    curves_counting(3, 3);
    c.damage();
    const suite_test::ProgramRun run = dir.run(kProbe, "ps 0 1 0 0\nquit\n");
    // The sanitizer checks hold for every case, whether it ends normally or by the fatal path.
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
    if (c.fatal_report != nullptr) {
      // The fatal path ends in abort, so the process ends by SIGABRT rather than with an exit
      // status.
      EXPECT_EQ(run.signal, SIGABRT) << run.err;
      EXPECT_NE(run.err.find(c.fatal_report), std::string::npos) << run.err;
    } else {
      EXPECT_EQ(run.status(), 0) << run.err;
      EXPECT_EQ(run.out, "ok\n");
      EXPECT_EQ(graphics_test::render_problems("KELVA.PS"), "");
    }
  }
}

}  // namespace
