/*
 * Turns the element table into sampled envelope curves. prepare_slopes derives the scale factor
 * FAC and the node slopes, and rescales several columns in place. write_envelope_curves
 * interpolates each requested curve with splint on a uniform z grid and writes FOR007.DAT.
 * check_interpolation reuses the slopes to test the interpolation near beam waists inside drifts.
 * prepare_slopes must run first, since the other two read run.sampling and the rescaled columns.
 */
#include "plotbuild/envelope_sampling.h"

#include <cmath>

#include "plotbuild/splint.h"
#include "plotfiles/element_kind.h"
#include "plotfiles/envelope_curve_file.h"
#include "plotfiles/plot_frame.h"

namespace plotbuild {
namespace {

// Maps a value by the given scale into plot units below or above the axis and passes it through
// within_frame.
float below_axis(float v, float scale) {
  return plotfiles::within_frame(plotfiles::plot_below_axis(v, scale));
}
float above_axis(float v, float scale) {
  return plotfiles::within_frame(plotfiles::plot_above_axis(v, scale));
}

// One sample at z of every curve the display parameters ask for.
plotfiles::EnvelopeSample sample_at(const BuildRun& run, float z) {
  const ElementTable& t = run.table;
  const SamplingColumns& q = run.sampling;
  const plotfiles::DisplayParameters& d = run.display;
  Derivatives der{};
  // Interpolates one column at z from its node slopes. With NDER 0, splint writes no derivative,
  // so der is never read.
  const auto at = [&](const Column& values, const Column& slopes) {
    return splint(0, t.INDMAX, t.Z.data(), values.data(), slopes.data(), z, der);
  };
  plotfiles::EnvelopeSample s;
  s.ZQ = plotfiles::plot_z(z - d.ZMIN, d.ZMIN, d.ZMAX);
  if (d.IENV != 0) {
    s.XQ = below_axis(at(t.XMAX, q.QXMAX), d.XMPL);
    s.YQ = above_axis(at(t.YMAX, q.QYMAX), d.YMPL);
  }
  // The plain dispersion and central-ray curves are sampled only when neither trace flag is set.
  // ICSX or ICSY instead fills RAX/DQ or RAY/DQY with the absolute cosine and sine traces.
  if (d.ICSX == 0 && d.ICSY == 0) {
    if (d.IDISP != 0) s.DQ = below_axis(at(t.D, q.QDP), d.XMPL);
    if (d.KDISP != 0) s.DQY = above_axis(at(t.DY, q.QDPY), d.YMPL);
    if (d.IRAX != 0) s.RAX = below_axis(at(t.X0, q.QX0P), d.XMPL);
    if (d.IRAY != 0) s.RAY = above_axis(at(t.Y0, q.QY0P), d.YMPL);
  }
  if (d.ICSX != 0) {
    s.RAX = below_axis(std::fabs(at(t.CX, q.QCPX)), d.YMPL);
    s.DQ = below_axis(std::fabs(at(t.SX, q.QSPX)), d.XMPL);
  }
  if (d.ICSY != 0) {
    s.RAY = above_axis(std::fabs(at(t.CY, q.QCPY)), d.YMPL);
    s.DQY = above_axis(std::fabs(at(t.SY, q.QSPY)), d.XMPL);
  }
  return s;
}

// The columns of one plane for the waist test.
struct WaistColumns {
  const Column& extent;
  const Column& angle;
  const Column& correlation;
  const Column& slope;
  float scale;
};

enum class WaistResult { kPassed, kNotTested, kInaccurate };

// Compares the interpolated envelope at the waist inside the drift that
// starts at row j with the waist the beam data give there.

WaistResult waist_test(const BuildRun& run, const WaistColumns& c, std::int32_t j,
                       Derivatives& ZA) {
  const ElementTable& t = run.table;
  const plotfiles::DisplayParameters& d = run.display;
  const float r = c.correlation[j];
  // At a correlation magnitude of 1 or more the square-root argument is zero or negative, so no
  // waist is tested.
  if (r * r >= 1.0F) return WaistResult::kNotTested;
  // The waist size is the extent times sqrt(1 - r²); for example, extent 2 and r = -0.6 give 2 *
  // 0.8 = 1.6.
  const float minimum = c.extent[j] * std::sqrt(1.0F - r * r);
  // A zero angle would divide by zero in the waist position.
  if (c.angle[j] == 0.0F) return WaistResult::kNotTested;
  // FAC is the same factor prepare_slopes applies; with extent 2, r = -0.6, angle 3 and FAC 1, the
  // waist lies 0.4 past Z[j].
  const float z_waist = t.Z[j] - c.extent[j] * r / (c.angle[j] * run.sampling.FAC);
  // The two nodes starting at row j span exactly the drift. NDER 1 makes splint store the slope at
  // the waist in ZA[0].
  const float value = splint(1, 2, &t.Z[j], &c.extent[j], &c.slope[j], z_waist, ZA);
  // The test passes when the value is within scale/50 of the waist size and the slope is nearly
  // flat. For example, scale 5 and ZMAX - ZMIN = 10 allow 0.1 in value and 0.05 in slope.
  if (std::fabs(value - minimum) < c.scale / 50.0F &&
      std::fabs(ZA[0]) < c.scale * 0.1F / (d.ZMAX - d.ZMIN)) {
    return WaistResult::kPassed;
  }
  return WaistResult::kInaccurate;
}

void report_inaccurate(const BuildRun& run, std::int32_t j, std::int32_t i) {
  // The layout is built on the first call and kept for later messages.
  static const rec::Layout& layout = rec::layout_for(
      "(' Interpolation of envelopes from',F8.3,1X,A2,' to',F8.3,1X,A2,' is inaccurate.')");
  rec::write(rec::kStdOutUnit, layout, run.table.Z[j], run.units.DIM1, run.table.Z[i],
             run.units.DIM1);
}

}  // namespace

// FAC is 1, times 0.1 when DIM2 is cm and times 0.01 when DIM1 is cm, so cm for both gives 0.001.
// The divisions by R66 rely on check_values having rejected a zero R66. D, DY, CX, SX, CY and SY
// are changed in place, so a second call would scale them twice.
void prepare_slopes(BuildRun& run) {
  ElementTable& t = run.table;
  SamplingColumns& q = run.sampling;
  q.FAC = 1.0F;
  if (run.units.DIM2 == "cm") q.FAC = 0.1F;
  if (run.units.DIM1 == "cm") q.FAC = q.FAC * 0.01F;
  const float FAC = q.FAC;
  for (std::int32_t i = 0; i < t.INDMAX; ++i) {
    q.QXMAX[i] = t.R12X[i] * t.PXMAX[i] * FAC;
    q.QYMAX[i] = t.R34[i] * t.PYMAX[i] * FAC;
    q.QDP[i] = t.DP[i] * FAC / t.R66[i];
    q.QDPY[i] = t.DPY[i] * FAC / t.R66[i];
    q.QX0P[i] = t.X0P[i] * FAC;
    q.QY0P[i] = t.Y0P[i] * FAC;
    // The trace slopes are scaled by the first row's XMAX, PXMAX, YMAX and PYMAX, matching the
    // rescaling of CX, SX, CY and SY below.
    q.QSPX[i] = t.SPX[i] * t.PXMAX[0] * FAC;
    q.QCPX[i] = t.CPX[i] * t.XMAX[0] * FAC;
    q.QSPY[i] = t.SPY[i] * t.PYMAX[0] * FAC;
    q.QCPY[i] = t.CPY[i] * t.YMAX[0] * FAC;
    t.D[i] = t.D[i] / t.R66[i];
    t.DY[i] = t.DY[i] / t.R66[i];
    t.CX[i] = t.CX[i] * t.XMAX[0];
    t.SX[i] = t.SX[i] * t.PXMAX[0];
    t.CY[i] = t.CY[i] * t.YMAX[0];
    t.SY[i] = t.SY[i] * t.PYMAX[0];
  }
}

void write_envelope_curves(const BuildRun& run) {
  const ElementTable& t = run.table;
  const plotfiles::DisplayParameters& d = run.display;
  std::vector<plotfiles::EnvelopeSample> samples;
  // The samples stand on a grid of as many points as the file may hold, over
  // ZMIN to ZMAX; those inside the beam line are written.
  using plotfiles::kMaxEnvelopeSamples;
  // Because z is raised before each use, the grid runs from ZMIN up to ZMAX - step. Only points
  // between the first and last node Z are kept. Reading t.Z[INDMAX - 1] needs at least one row,
  // which both entries ensure.
  const float step = (d.ZMAX - d.ZMIN) / static_cast<float>(kMaxEnvelopeSamples);
  float z = d.ZMIN - step;
  for (std::int32_t k = 0; k < kMaxEnvelopeSamples; ++k) {
    z = z + step;
    if (t.Z[0] <= z && z <= t.Z[t.INDMAX - 1]) samples.push_back(sample_at(run, z));
  }
  plotfiles::EnvelopeFlagRecord flags;
  flags.IENV = d.IENV;
  flags.IDISP = d.IDISP;
  flags.KDISP = d.KDISP;
  flags.IRAX = d.IRAX;
  flags.IRAY = d.IRAY;
  flags.IPOIN = static_cast<std::int32_t>(samples.size());
  // With no sample inside the beam line, IPOIN is 0 and last_z is 0.
  flags.last_z = samples.empty() ? 0.0F : samples.back().ZQ;
  rec::open(plotfiles::kEnvelopeCurveUnit, plotfiles::kEnvelopeCurveFileName,
            rec::OpenStatus::kUnknown, rec::Form::kUnformatted);
  rec::rewind(plotfiles::kEnvelopeCurveUnit);
  plotfiles::write_envelope_flags(plotfiles::kEnvelopeCurveUnit, flags);
  plotfiles::write_envelope_samples(plotfiles::kEnvelopeCurveUnit, samples);
  rec::close(plotfiles::kEnvelopeCurveUnit);
}

void check_interpolation(const BuildRun& run) {
  const ElementTable& t = run.table;
  const plotfiles::DisplayParameters& d = run.display;
  // RAUM is set when the trace header has a nonzero AMP, and a nonzero RAUM turns the check off.
  if (run.RAUM != 0 || d.IENV == 0 || d.MOD == 0) return;
  // The derivative of the last test call; a call outside the node range
  // leaves it as it was.
  Derivatives ZA{};
  const WaistColumns x_plane{t.XMAX, t.PXMAX, t.R12X, run.sampling.QXMAX, d.XMPL};
  const WaistColumns y_plane{t.YMAX, t.PYMAX, t.R34, run.sampling.QYMAX, d.YMPL};
  // Each drift row i is tested against the row j before it, where the drift starts.
  for (std::int32_t i = 1; i < t.INDMAX; ++i) {
    if (!(t.TITEL[i] == plotfiles::kDrift)) continue;
    const std::int32_t j = i - 1;
    if (t.Z[i] < d.ZMIN || t.Z[j] > d.ZMAX) continue;
    // R12X going from not above zero to not below zero marks a waist inside the drift. A failed or
    // untestable x test skips the y test for this drift.
    if (t.R12X[j] <= 0.0F && t.R12X[i] >= 0.0F) {
      const WaistResult x = waist_test(run, x_plane, j, ZA);
      if (x == WaistResult::kInaccurate) report_inaccurate(run, j, i);
      if (x != WaistResult::kPassed) continue;
    }
    // The y plane is reached only when the x plane passed or showed no waist crossing.
    if (t.R34[j] <= 0.0F && t.R34[i] >= 0.0F && t.R34[j] * t.R34[j] < 1.0F &&
        waist_test(run, y_plane, j, ZA) == WaistResult::kInaccurate) {
      report_inaccurate(run, j, i);
    }
  }
}

}  // namespace plotbuild
