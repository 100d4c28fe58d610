// FOR007.DAT: the sample grid, the curves and their mapping into plot
// units, and the interpolation accuracy check.
#include <gtest/gtest.h>

#include <bit>

#include "plotfiles/envelope_curve_file.h"
#include "program_fixture.h"

namespace {

using plotfiles::EnvelopeFlagRecord;
using plotfiles::EnvelopeSample;

// Holds two views of FOR007.DAT: the parsed flag record and samples, and the raw second payload
// for byte-level checks.
struct Curves {
  EnvelopeFlagRecord flags;
  std::vector<EnvelopeSample> samples;
  std::string record2;
};

// The file is opened on unit 91 as an existing unformatted file, and IPOIN samples are read after
// the flags. record2 stays empty unless there are exactly two records.
Curves read_curves() {
  Curves c;
  rec::open(91, "FOR007.DAT", rec::OpenStatus::kOld, rec::Form::kUnformatted);
  plotfiles::read_envelope_flags(91, rec::kNoAlt, c.flags);
  plotfiles::read_envelope_samples(91, rec::kNoAlt, c.flags.IPOIN, c.samples);
  rec::close(91);
  const auto p = payloads(suite_test::read_file("FOR007.DAT"));
  if (p.size() == 2) c.record2 = p[1];
  return c;
}

// Runs plotbuild on the line with the display parameters.
Curves build(const suite_test::WorkDir& dir, const TraceFile& line, const std::string& display,
             std::string* out = nullptr) {
  line.write();
  write_inputs(display);
  const suite_test::ProgramRun r = dir.run("plotbuild");
  EXPECT_EQ(r.status(), 0) << r.out << r.err;
  if (out != nullptr) *out = r.out;
  return read_curves();
}

TraceFile flat_line(float z_first, float z_last, const Beam& beam) {
  TraceFile f;
  f.add(3, "", {1}, z_first, beam).add(3, "", {1}, z_last, beam);
  return f;
}

Beam envelopes(float x, float y) {
  Beam b;
  b.XMAX = x;
  b.YMAX = y;
  return b;
}

// With the default display there are 400 samples 2.5 plot units apart from 0. The flag record ends
// with the sample count and the last ZQ. Constant envelopes of 5 and 2.5 give a constant XQ and
// YQ.
TEST(EnvelopeCurves, FourHundredSamplesOverTheRange) {
  suite_test::CurrentWorkDir dir;
  const Curves c = build(dir, flat_line(0, 60, envelopes(5, 2.5F)), "");
  EXPECT_EQ(payloads(dir.read("FOR007.DAT"))[0], be_int(1) + be_int(1) + be_int(0) + be_int(0) +
                                                     be_int(0) + be_int(0) + be_int(400) +
                                                     be_real(c.samples.back().ZQ));
  ASSERT_EQ(c.samples.size(), 400U);
  EXPECT_EQ(c.samples[0].ZQ, 0.0F);
  EXPECT_EQ(c.samples[1].ZQ, 2.5F);
  EXPECT_NEAR(c.samples[399].ZQ, 997.5F, 0.01F);
  for (const EnvelopeSample& s : c.samples) {
    EXPECT_EQ(s.XQ, 175.0F);
    EXPECT_EQ(s.YQ, 437.5F);
    EXPECT_EQ(s.DQ, 0.0F);
    EXPECT_EQ(s.RAY, 0.0F);
  }
}

// The display spans -5 to 45 m, 50 m over 400 steps of 0.125 m, and only grid points on the 0 to
// 20 m line are kept. That gives 20 / 0.125 + 1 = 161 samples from ZQ 100 to 500, with seven
// 4-byte words each in record 2.
TEST(EnvelopeCurves, GridPointsOutsideTheLineAreSkipped) {
  suite_test::CurrentWorkDir dir;
  const Curves c = build(dir, flat_line(0, 20, envelopes(5, 2.5F)), "ZMIN      -5\nZMAX      45\n");
  ASSERT_EQ(c.samples.size(), 161U);
  EXPECT_EQ(c.samples[0].ZQ, 100.0F);
  EXPECT_EQ(c.samples[160].ZQ, 500.0F);
  EXPECT_EQ(c.flags.last_z, 500.0F);
  EXPECT_EQ(c.record2.size(), 161U * 28U);
}

// A single record at 10.01 has no grid point inside it. The result is IPOIN 0, a last z of 0, and
// eight zero bytes after byte 40.
TEST(EnvelopeCurves, NoGridPointInsideTheLine) {
  suite_test::CurrentWorkDir dir;
  TraceFile single;
  single.add(3, "", {1}, 10.01F, envelopes(1, 1));
  const Curves c = build(dir, single, "");
  EXPECT_EQ(c.flags.IPOIN, 0);
  EXPECT_EQ(c.flags.last_z, 0.0F);
  EXPECT_EQ(dir.read("FOR007.DAT").substr(40), std::string(8, '\0'));
}

// Turning on dispersion and both centroid curves sets IENV to 0. The envelope columns then stay 0
// for every sample.
TEST(EnvelopeCurves, DispersionAndCentroidCurves) {
  suite_test::CurrentWorkDir dir;
  Beam b = envelopes(25, 2);
  b.D = 2;
  b.DY = -4;
  b.R66 = 2;
  b.X0 = -25;
  b.Y0 = 1.25F;
  const Curves c =
      build(dir, flat_line(0, 60, b), "DISP      1\nYDISP     1\nRAX       1\nRAY       1\n");
  EXPECT_EQ(c.flags.IENV, 0);
  EXPECT_EQ(payloads(dir.read("FOR007.DAT"))[0].substr(0, 24),
            be_int(0) + be_int(0) + be_int(1) + be_int(1) + be_int(1) + be_int(1));
  for (const EnvelopeSample& s : c.samples) {
    EXPECT_EQ(s.XQ, 0.0F);
    EXPECT_EQ(s.YQ, 0.0F);
    EXPECT_EQ(s.DQ, 315.0F);    // D / R66 = 1
    EXPECT_EQ(s.DQY, 280.0F);   // DY / R66 = -2
    EXPECT_EQ(s.RAX, 700.0F);   // -25 mm, limited
    EXPECT_EQ(s.RAY, 393.75F);  // 1.25 mm
  }
}

// With RAX 2 the envelopes stay on. The out-of-frame XMAX of 25 and YMAX of -25 give XQ and YQ of
// 0, and the centroid is drawn at 350.
TEST(EnvelopeCurves, EnvelopesAreLimitedToTheFrame) {
  suite_test::CurrentWorkDir dir;
  const Curves c = build(dir, flat_line(0, 60, envelopes(25, -25)), "RAX       2\n");
  EXPECT_EQ(c.flags.IENV, 1);
  EXPECT_EQ(c.flags.IRAX, 2);
  EXPECT_EQ(c.samples[7].XQ, 0.0F);
  EXPECT_EQ(c.samples[7].YQ, 0.0F);
  EXPECT_EQ(c.samples[7].RAX, 350.0F);
}

// CSX 1 draws a ray in one plane: IRAX 1 and IRAY 0, with envelopes off. Together with YDISP it
// sets IDISP and KDISP, and the y-dispersion and y-ray columns stay 0.
TEST(EnvelopeCurves, RayModeOfOnePlane) {
  suite_test::CurrentWorkDir dir;
  Beam b = envelopes(4, 3);
  b.PXMAX = 2;
  b.CX = -0.5F;  // ray 0.5 x XMAX(1) = 2 mm, drawn as a magnitude
  b.SX = 1;      // ray 1 x PXMAX(1) = 2
  b.D = 5;
  b.DY = 5;
  const Curves c = build(dir, flat_line(0, 60, b), "CSX       1\nYDISP     1\nYMPL      20\n");
  EXPECT_EQ(c.flags.IENV, 0);
  EXPECT_EQ(c.flags.IDISP, 1);
  EXPECT_EQ(c.flags.KDISP, 1);
  EXPECT_EQ(c.flags.IRAX, 1);
  EXPECT_EQ(c.flags.IRAY, 0);
  for (const EnvelopeSample& s : c.samples) {
    EXPECT_EQ(s.RAX, 315.0F);  // with YMPL
    EXPECT_EQ(s.DQ, 280.0F);   // with XMPL
    EXPECT_EQ(s.DQY, 0.0F);
    EXPECT_EQ(s.RAY, 0.0F);
  }
}

TEST(EnvelopeCurves, SlopesFollowTheUnits) {
  struct Case {
    const char* transverse;
    const char* length;
    float XQ;
  };
  // XMAX 0 at both ends, slope R12X x PXMAX x FAC = 8 x FAC at the first:
  // the cubic is 8 x FAC / 8 halfway.
  const Case cases[] = {{"MM", "M", 0.0F}, {"CM", "M", 315.0F}, {"CM", "CM", 349.65F}};
  // With ZMAX 50, a 1-m line spans 8 steps of 0.125 m, giving 9 samples, so sample 4 lies halfway.
  for (const Case& c : cases) {
    suite_test::CurrentWorkDir dir;
    Beam b;
    b.R12X = 1;
    b.PXMAX = 8;
    TraceFile f;
    f.header().XDIME[0] = c.transverse;
    f.header().XDIME[7] = c.length;
    f.add(3, "", {1}, 0.0F, b).add(3, "", {1}, 1.0F);
    const Curves curves = build(dir, f, "ZMAX      50\nXMPL      1\n");
    ASSERT_EQ(curves.samples.size(), 9U);
    EXPECT_FLOAT_EQ(curves.samples[4].XQ, c.XQ) << c.transverse << c.length;
  }
}

// A drift from a converging to a diverging beam: with a waist 1.2 m in when
// the plane has one (the cubic gives 1.64 there for the waist of 1.6), else
// diverging from the start in x or flat in y.
TraceFile waist_line(bool x_waist, bool y_waist, float pxmax_start = 1) {
  Beam start;
  start.XMAX = 2;
  start.PXMAX = pxmax_start;
  start.R12X = x_waist ? -0.6F : 0.1F;
  start.YMAX = 2;
  start.PYMAX = 1;
  start.R34 = y_waist ? -0.6F : 0.0F;
  Beam end = start;
  end.PXMAX = 1;
  end.R12X = 0.6F;
  end.R34 = y_waist ? 0.6F : 0.0F;
  TraceFile f;
  // A quad at 0 with the start beam, then a drift of length 2.4 ending at 2.4 with the end beam.
  // The interval checked is therefore 0 to 2.4 m.
  f.add(5, "", {1, 1, 1}, 0.0F, start).add(3, "", {2.4F}, 2.4F, end);
  return f;
}

const std::string kInaccurate =
    " Interpolation of envelopes from   0.000 m  to   2.400 m  is inaccurate.\n";

// Every case builds in the same directory and expects either the inaccuracy warning followed by
// kWritten, or kWritten alone. The cases vary SPEZ2, the plot scales, RAX and the start PXMAX.
TEST(AccuracyCheck, ReportsDriftsThatMissTheWaist) {
  struct Case {
    TraceFile line;
    std::string display;
    std::string message;
  };
  const Case cases[] = {
      {waist_line(true, false), "SPEZ2     10\n", ""},
      {waist_line(true, false), "SPEZ2     -10\nXMPL      1\n", kInaccurate},
      {waist_line(true, false), "SPEZ2     5\nXMPL      1\n", ""},
      {waist_line(true, false), "SPEZ2     10\nXMPL      1\nRAX       1\n", ""},
      {waist_line(false, true), "SPEZ2     10\nYMPL      0.5\n", kInaccurate},
      {waist_line(true, true), "SPEZ2     10\nXMPL      1\nYMPL      0.5\n", kInaccurate},
      {waist_line(true, true, 0), "SPEZ2     10\nYMPL      0.5\n", ""},
  };
  suite_test::CurrentWorkDir dir;
  for (const Case& c : cases) {
    std::string out;
    build(dir, c.line, c.display, &out);
    EXPECT_EQ(out, c.message + kWritten) << c.display;
  }
}

// With AMP of 0.5 in the header, plotbuild omits the warning. Running replot afterwards on the
// same files does print it.
TEST(AccuracyCheck, SkippedForSpaceChargeRuns) {
  suite_test::CurrentWorkDir dir;
  TraceFile f = waist_line(true, false);
  f.header().AMP = 0.5F;
  std::string out;
  build(dir, f, "SPEZ2     10\nXMPL      1\n", &out);
  EXPECT_EQ(out, kWritten);
  const suite_test::ProgramRun r = dir.run("replot");
  EXPECT_EQ(r.status(), 0);
  EXPECT_EQ(r.out, kInaccurate + kWritten);
}

}  // namespace
