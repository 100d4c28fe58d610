// The envelope curves on the PostScript page: the file sequence of the
// current and kept runs with their inks, the paper's widths and colours for
// dispersion and rays, dashed passes, the pen direction carried from file
// to file, and the sample capacity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beamview/display/picture.h"
#include "plot_fixture.h"
#include "tests/graphics/ps_page.h"
#include "work_dir.h"

namespace {

using namespace beamview_test;

// Five samples at 100 to 500 plot units, each curve at its own height.
std::vector<pf::EnvelopeSample> five_samples() {
  std::vector<pf::EnvelopeSample> samples;
  for (int i = 1; i <= 5; ++i) {
    samples.push_back(
        {100.0f * static_cast<float>(i), 300.0f, 400.0f, 310.0f, 390.0f, 320.0f, 380.0f});
  }
  return samples;
}

pf::EnvelopeFlagRecord flags(std::int32_t ienv, std::int32_t idisp, std::int32_t kdisp,
                             std::int32_t irax, std::int32_t iray, std::int32_t n = 5) {
  return {ienv, idisp, kdisp, irax, iray, n, 500.0f};
}

class PaperCurves : public ::testing::Test {
 protected:
  void SetUp() override { PlotFixture{}.write(); }
  void TearDown() override {
    if (dir_.exists("KELVA.PS")) {
      EXPECT_EQ(graphics_test::render_problems("KELVA.PS"), "");
    }
  }

  // The page's lines from the curves on (after the figure's last width).
  Lines curves(std::int32_t icolor = 1) {
    beamview::displaps(0, beamview::SecondOrderCodes(), {.icolor = icolor});
    return lines_from(file_lines("KELVA.PS"), kThin, kEnd, 2);
  }

  static Lines colours(const Lines& lines) {
    Lines found;
    for (const std::string& line : lines) {
      if (line.ends_with(" c st")) found.push_back(line);
    }
    return found;
  }

  suite_test::CurrentWorkDir dir_;
};

TEST_F(PaperCurves, EveryCurveWithThePapersWidthsColoursAndDashes) {
  write_curves("FOR007.DAT", flags(1, 1, 1, 1, 1), five_samples());
  const Lines expected = {
      kThin,
      kBlack,  // the current run
      kWide,
      // x envelope backward, y envelope forward
      " 320.00 189.00 m", " 256.00 189.00 d", " 192.00 189.00 d", " 128.00 189.00 d",
      "  64.00 189.00 d", "  64.00 252.00 m", " 128.00 252.00 d", " 192.00 252.00 d",
      " 256.00 252.00 d", " 320.00 252.00 d", kThin, kGreen,
      // x dispersion backward: intervals 5-4 and 3-2; y dispersion forward: 1-2 and 3-4
      " 320.00 195.30 m", " 256.00 195.30 d", " 192.00 195.30 m", " 128.00 195.30 d",
      "  64.00 245.70 m", " 128.00 245.70 d", " 192.00 245.70 m", " 256.00 245.70 d", kBlack,
      // x ray backward, y ray forward
      " 320.00 201.60 m", " 256.00 201.60 d", " 192.00 201.60 d", " 128.00 201.60 d",
      "  64.00 201.60 d", "  64.00 239.40 m", " 128.00 239.40 d", " 192.00 239.40 d",
      " 256.00 239.40 d", " 320.00 239.40 d",
      kRed,  // FOR007.DAT.0 is looked for in its ink and is absent
  };
  EXPECT_EQ(curves(), expected);
}

TEST_F(PaperCurves, RayWithoutEnvelopesIsBlackAndWide) {
  write_curves("FOR007.DAT", flags(0, 0, 0, 1, 0, 2), five_samples());
  EXPECT_EQ(curves(),
            (Lines{kThin, kBlack, kWide, kBlack, " 128.00 201.60 m", "  64.00 201.60 d", kRed}));
}

TEST_F(PaperCurves, PenDirectionGoesOnFromFileToFile) {
  write_curves("FOR007.DAT", flags(0, 0, 0, 1, 0, 2), five_samples());
  write_curves("FOR007.DAT.0", flags(0, 0, 0, 1, 0, 2), five_samples());
  EXPECT_EQ(curves(), (Lines{kThin, kBlack, kWide, kBlack, " 128.00 201.60 m", "  64.00 201.60 d",
                             kRed, kWide, kBlack, "  64.00 201.60 m", " 128.00 201.60 d", kGreen}));
}

TEST_F(PaperCurves, KeptRunsUpToTheFirstGapEachInItsInk) {
  const auto run = [](const std::string& name) {
    write_curves(name, flags(1, 0, 0, 0, 0), five_samples());
  };
  run("FOR007.DAT");
  run("FOR007.DAT.1");  // FOR007.DAT.0 is missing: only the current run
  EXPECT_EQ(colours(curves()), (Lines{kBlack, kRed}));

  for (const char* name : {"FOR007.DAT.0", "FOR007.DAT.2", "FOR007.DAT.3"}) run(name);
  EXPECT_EQ(colours(curves()), (Lines{kBlack, kRed, kGreen, kMagenta, kBlack, kRed}));

  for (int n = 4; n <= 9; ++n) run("FOR007.DAT." + std::to_string(n));
  EXPECT_EQ(colours(curves()), (Lines{kBlack, kRed, kGreen, kMagenta, kBlack, kRed, kGreen,
                                      kMagenta, kBlack, kRed, kGreen}));
}

TEST_F(PaperCurves, BlackAndWhitePageHasNoColourRecord) {
  write_curves("FOR007.DAT", flags(1, 1, 1, 1, 1), five_samples());
  write_curves("FOR007.DAT.0", flags(1, 1, 1, 1, 1), five_samples());
  beamview::displaps(0, beamview::SecondOrderCodes(), {.icolor = 0});
  EXPECT_EQ(colours(file_lines("KELVA.PS")), Lines{});
}

TEST_F(PaperCurves, EnvelopeFlagIsTheRecordsSecondWord) {
  rec::open(7, "FOR007.DAT", rec::OpenStatus::kUnknown, rec::Form::kUnformatted);
  rec::write_record(7, 0, 1, 0, 0, 0, 0, 2, 0.0f);
  pf::write_envelope_samples(7, {{100.0f, 300.0f, 400.0f}, {200.0f, 300.0f, 400.0f}});
  rec::close(7);
  EXPECT_EQ(curves(), (Lines{kThin, kBlack, kWide, " 128.00 189.00 m", "  64.00 189.00 d",
                             "  64.00 252.00 m", " 128.00 252.00 d", kThin, kRed}));
}

TEST_F(PaperCurves, SamplesBeyondTheCapacityAreLeftOut) {
  std::vector<pf::EnvelopeSample> samples(500, pf::EnvelopeSample{1.0f, 300.0f, 400.0f});
  write_curves("FOR007.DAT", flags(1, 0, 0, 0, 0, 500), samples);
  const Lines lines = curves();
  const Lines x_envelope = lines_from(lines, kWide, "   0.64 252.00 m");
  EXPECT_EQ(x_envelope.size(), 1u + 401u);  // the width, a move and 400 draws
}

}  // namespace
