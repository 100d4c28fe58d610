// The plot files: envelope curves, apertures, plot labels and drift labels.
#include <gtest/gtest.h>

#include "framed_bytes.h"
#include "plotfiles/aperture_file.h"
#include "plotfiles/drift_label_file.h"
#include "plotfiles/envelope_curve_file.h"
#include "plotfiles/plot_label_file.h"
#include "work_dir.h"

namespace {

using namespace plotfiles;

// Most of the plot files are unformatted; the label file passes kFormatted.
void open_unit(int unit, std::string_view name, rec::OpenStatus status,
               rec::Form form = rec::Form::kUnformatted) {
  rec::open(unit, name, status, form);
}

// The flag record holds seven integers and then last_z. Two samples of 28 bytes each share one
// 56-byte record, with ZQ in a sample's first word and RAY in its last. Writing an empty sample
// list still writes an empty record.
TEST(PlotFileRecords, EnvelopeFlagsAndSamples) {
  suite_test::CurrentWorkDir dir;
  EnvelopeFlagRecord flags;
  flags.IENV = 1;
  flags.IRAY = 1;
  flags.IPOIN = 2;
  flags.last_z = 2.5F;
  std::vector<EnvelopeSample> samples(2);
  samples[1].ZQ = 2.5F;
  samples[1].RAY = 700.0F;
  open_unit(kEnvelopeCurveUnit, kEnvelopeCurveFileName, rec::OpenStatus::kUnknown);
  write_envelope_flags(kEnvelopeCurveUnit, flags);
  write_envelope_samples(kEnvelopeCurveUnit, samples);
  write_envelope_samples(kEnvelopeCurveUnit, {});
  rec::close(kEnvelopeCurveUnit);
  const auto p = payloads(dir.read("FOR007.DAT"));
  ASSERT_EQ(p.size(), 3U);
  EXPECT_EQ(p[0], be_int(1) + be_int(1) + be_int(0) + be_int(0) + be_int(0) + be_int(1) +
                      be_int(2) + be_real(2.5F));
  ASSERT_EQ(p[1].size(), 56U);
  EXPECT_EQ(p[1].substr(28, 4), be_real(2.5F));
  EXPECT_EQ(p[1].substr(52), be_real(700.0F));
  EXPECT_EQ(p[2], "");

  open_unit(kEnvelopeCurveUnit, kEnvelopeCurveFileName, rec::OpenStatus::kOld);
  EnvelopeFlagRecord flags_back;
  std::vector<EnvelopeSample> back;
  EXPECT_EQ(read_envelope_flags(kEnvelopeCurveUnit, rec::kNoAlt, flags_back), rec::kOk);
  // IPOIN from the flag record is the sample count passed to the reader.
  EXPECT_EQ(read_envelope_samples(kEnvelopeCurveUnit, rec::kNoAlt, flags_back.IPOIN, back),
            rec::kOk);
  rec::close(kEnvelopeCurveUnit);
  EXPECT_EQ(flags_back.IRAY, 1);
  ASSERT_EQ(back.size(), 2U);
  EXPECT_EQ(back[1].RAY, 700.0F);
}

// The record holds two whole samples followed by 4 stray bytes. Asking for 3 samples, or even
// INT32_MAX, stops at kErrOffEnd and keeps only the two complete samples.
TEST(PlotFileRecords, EnvelopeSampleCountBeyondTheRecord) {
  suite_test::CurrentWorkDir dir;
  const std::string sample = be_real(1.5F) + std::string(24, '\0');
  dir.write("FOR007.DAT", framed(sample + sample + be_real(9.0F)));
  for (const std::int32_t count : {3, INT32_MAX}) {
    open_unit(kEnvelopeCurveUnit, kEnvelopeCurveFileName, rec::OpenStatus::kOld);
    std::vector<EnvelopeSample> back;
    EXPECT_EQ(read_envelope_samples(kEnvelopeCurveUnit, rec::kErrEndAlt, count, back),
              rec::kErrOffEnd);
    rec::close(kEnvelopeCurveUnit);
    ASSERT_EQ(back.size(), 2U) << count;
    EXPECT_EQ(back[1].ZQ, 1.5F);
  }
}

TEST(PlotFileRecords, ApertureBoxesMarkerAndJaws) {
  suite_test::CurrentWorkDir dir;
  open_unit(kApertureUnit, kApertureFileName, rec::OpenStatus::kUnknown);
  write_aperture_mode(kApertureUnit, 1);
  // A box record is four reals, and the mode record before it is a single integer.
  write_aperture_box(kApertureUnit, {100, 50, 25, 437.5F});
  // The marker is written as a box record whose first word is 2000 and whose other three words are
  // zero. is_slit_section_marker is how a reader tells it apart from a real box.
  write_slit_section_marker(kApertureUnit);
  write_slit_jaw(kApertureUnit, {10, 0, 1000});
  rec::close(kApertureUnit);
  EXPECT_EQ(payloads(dir.read("FOR008.DAT")),
            (std::vector<std::string>{
                be_int(1), be_real(100) + be_real(50) + be_real(25) + be_real(437.5F),
                be_real(2000) + std::string(12, '\0'), be_real(10) + be_real(0) + be_real(1000)}));
  open_unit(kApertureUnit, kApertureFileName, rec::OpenStatus::kOld);
  std::int32_t icomp = 0;
  ApertureBoxRecord box;
  SlitJawRecord jaw;
  EXPECT_EQ(read_aperture_mode(kApertureUnit, rec::kNoAlt, icomp), rec::kOk);
  EXPECT_EQ(read_aperture_box(kApertureUnit, rec::kNoAlt, box), rec::kOk);
  EXPECT_FALSE(is_slit_section_marker(box));
  EXPECT_EQ(read_aperture_box(kApertureUnit, rec::kNoAlt, box), rec::kOk);
  EXPECT_TRUE(is_slit_section_marker(box));
  EXPECT_EQ(read_slit_jaw(kApertureUnit, rec::kNoAlt, jaw), rec::kOk);
  rec::close(kApertureUnit);
  EXPECT_EQ(icomp, 1);
  EXPECT_EQ(jaw.Y, 1000.0F);
}

TEST(PlotFileRecords, PlotLabelLines) {
  suite_test::CurrentWorkDir dir;
  PlotHeader h;
  h.ZMIN = 0.0F;
  h.ZMAX = 50.0F;
  h.XMPL = 10.0F;
  h.YMPL = 12.5F;
  h.APFAC = 2.5F;
  h.DIM1 = "m ";
  h.DIM2 = "mm";
  h.date = "3-Jun-93";
  h.time = "12:04:59";
  const rec::Text<90> header = plot_header_line(h);
  // The header line is 90 characters: z limits in metres with two decimals, transverse limits with
  // one decimal, the aperture factor, then the date and time.
  EXPECT_EQ(header.view(),
            " Zmin=  0.00 m  Zmax= 50.00 m  Xmax= 10.0 mm Ymax= 12.5 mm Ap * 2.50 3-Jun-93  "
            "12:04:59   ");

  open_unit(kPlotLabelUnit, kPlotLabelFileName, rec::OpenStatus::kUnknown, rec::Form::kFormatted);
  write_plot_text_line(kPlotLabelUnit, header);
  write_plot_text_line(kPlotLabelUnit, "BEAM LINE 1");
  write_plot_integer_line(kPlotLabelUnit, 730);
  write_plot_integer_line(kPlotLabelUnit, -3);
  write_magnet_label_line(kPlotLabelUnit, {512.25F, "Q1", "   2.34560"});
  write_slit_label_marker(kPlotLabelUnit);
  write_slit_label_line(kPlotLabelUnit, 80.0F, "S1");
  rec::close(kPlotLabelUnit);
  EXPECT_EQ(dir.read("FOR009.DAT"), std::string(header.view()) + "\n" + "BEAM LINE 1" +
                                        std::string(79, ' ') + "\n       730\n        -3\n" +
                                        "     512.2      Q1      2.34560\n" +
                                        "    2000.0\n      80.0      S1  \n");

  open_unit(kPlotLabelUnit, kPlotLabelFileName, rec::OpenStatus::kOld, rec::Form::kFormatted);
  rec::Text<90> text;
  std::int32_t n = 0;
  MagnetLabelLine label;
  EXPECT_EQ(read_plot_text_line(kPlotLabelUnit, rec::kNoAlt, text), rec::kOk);
  EXPECT_EQ(read_plot_text_line(kPlotLabelUnit, rec::kNoAlt, text), rec::kOk);
  EXPECT_EQ(text.trimmed(), "BEAM LINE 1");
  EXPECT_EQ(read_plot_integer_line(kPlotLabelUnit, rec::kNoAlt, n), rec::kOk);
  EXPECT_EQ(n, 730);
  EXPECT_EQ(read_plot_integer_line(kPlotLabelUnit, rec::kNoAlt, n), rec::kOk);
  EXPECT_EQ(read_magnet_label_line(kPlotLabelUnit, rec::kNoAlt, label), rec::kOk);
  rec::close(kPlotLabelUnit);
  EXPECT_EQ(label.LABEL, "Q1");
  EXPECT_EQ(label.BASCII, "   2.34560");
}

TEST(PlotFileRecords, DriftLabels) {
  suite_test::CurrentWorkDir dir;
  open_unit(kDriftLabelUnit, kDriftLabelFileName, rec::OpenStatus::kUnknown);
  // The flag record is two integers; each drift label is a real position followed by a
  // four-character label.
  write_drift_label_flags(kDriftLabelUnit, {1, -1});
  write_drift_label(kDriftLabelUnit, {250.0F, "SD1"});
  rec::close(kDriftLabelUnit);
  EXPECT_EQ(payloads(dir.read("FOR010.DAT")),
            (std::vector<std::string>{be_int(1) + be_int(-1), be_real(250) + "SD1 "}));
  open_unit(kDriftLabelUnit, kDriftLabelFileName, rec::OpenStatus::kOld);
  DriftLabelFlagRecord flags;
  DriftLabelRecord label;
  EXPECT_EQ(read_drift_label_flags(kDriftLabelUnit, rec::kNoAlt, flags), rec::kOk);
  EXPECT_EQ(read_drift_label(kDriftLabelUnit, rec::kNoAlt, label), rec::kOk);
  rec::close(kDriftLabelUnit);
  EXPECT_EQ(flags.ILABS, -1);
  EXPECT_EQ(label.LABEL, "SD1");
}

}  // namespace
