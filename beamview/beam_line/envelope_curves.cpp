/*
 * Reads curve files through one unit and draws their curves in passes that share the caller's pen
 * direction ltr. draw_all_runs sets each run's ink before reading its file and stops at the first
 * file that will not open. Each file is read whole and closed before drawing. Every pass turns
 * ltr, so successive curves alternate direction unless the style resets ltr at each file.
 */
#include "beamview/beam_line/envelope_curves.h"

#include <algorithm>
#include <string>

#include "beamview/beam_line/list_passes.h"
#include "common/record.h"
#include "graphics/plot_pen.h"
#include "plotfiles/kept_run_name.h"

namespace beamview {
namespace {

namespace pf = plotfiles;

using Curve = float pf::EnvelopeSample::*;

// FOR007.DAT, then its kept runs FOR007.DAT.0 to FOR007.DAT.9.
std::string run_file_name(int m) {
  if (m == 0) return std::string(pf::kEnvelopeCurveFileName);
  // m 1 gives kept run 0, so m from 0 to kKeptRunCount covers the current file and then each kept
  // run.
  return pf::kept_run_name(pf::kEnvelopeCurveFileName, m - 1);
}

std::int32_t count(const EnvelopeCurves& curves) {
  return static_cast<std::int32_t>(curves.samples.size());
}

// A line through all samples of the pass.
void solid_pass(graphics::PlotPen& pen, const EnvelopeCurves& curves, Curve curve,
                std::int32_t& ltr) {
  bool started = false;
  // The first sample the pass reaches gets a move and every later one a draw; when ltr runs
  // backwards, that first sample is the list's last.
  list_pass(ltr, count(curves), 1, [&](std::int32_t i, std::int32_t) {
    const pf::EnvelopeSample& s = curves.samples[static_cast<std::size_t>(i - 1)];
    if (started) {
      pen.draw(s.ZQ, s.*curve);
    } else {
      pen.move(s.ZQ, s.*curve);
      started = true;
    }
  });
}

// Every other interval: forward (1, 2), (3, 4), ..., backward (n, n-1),
// (n-2, n-3), ...
void dashed_pass(graphics::PlotPen& pen, const EnvelopeCurves& curves, Curve curve,
                 std::int32_t& ltr) {
  list_pass(ltr, count(curves), 2, [&](std::int32_t i, std::int32_t i3) {
    const pf::EnvelopeSample& from = curves.samples[static_cast<std::size_t>(i - 1)];
    // With step 2, i3 is +2 or -2, so i + i3 / 2 is the sample next to i in the pass direction,
    // and each call draws one separate segment.
    const pf::EnvelopeSample& to = curves.samples[static_cast<std::size_t>(i + i3 / 2 - 1)];
    pen.move(from.ZQ, from.*curve);
    pen.draw(to.ZQ, to.*curve);
  });
}

}  // namespace

bool read_envelope_curves(std::string_view name, EnvelopeCurves& curves) {
  constexpr int kUnit = pf::kEnvelopeCurveUnit;
  // Closing first lets the one unit be reopened for every run's file.
  rec::close(kUnit);
  if (!rec::open(kUnit, name, rec::OpenStatus::kOld, rec::Form::kUnformatted,
                 rec::Access::kSequential, rec::kErrAlt)
           .ok()) {
    return false;
  }
  pf::read_envelope_flags(kUnit, rec::kNoAlt, curves.flags);
  pf::read_envelope_samples(kUnit, rec::kNoAlt, std::min(curves.flags.IPOIN, kCurveCapacity),
                            curves.samples);
  rec::close(kUnit);
  return true;
}

void draw_envelope_curves(graphics::Pen& device, const Style& style, const EnvelopeCurves& curves,
                          std::int32_t& ltr) {
  graphics::PlotPen pen(device, style.scalx, style.scaly);
  const pf::EnvelopeFlagRecord& flags = curves.flags;
  // Without the reset, this file's first pass runs in the direction the previous file's last pass
  // left.
  if (style.direction_reset_per_file) ltr = 0;
  pen.line_width(style.width.envelope);
  if (flags.IENV != 0) {
    solid_pass(pen, curves, &pf::EnvelopeSample::XQ, ltr);
    solid_pass(pen, curves, &pf::EnvelopeSample::YQ, ltr);
    // Curves after the envelopes take this width; without envelopes they keep the envelope width.
    pen.line_width(style.width.curve_beside_envelope);
  }
  if (flags.IDISP != 0) {
    // Without a dispersion ink in the style, the run's ink stays.
    if (style.ink.dispersion) pen.colour(*style.ink.dispersion);
    dashed_pass(pen, curves, &pf::EnvelopeSample::DQ, ltr);
  }
  // KDISP's curve takes whichever ink is current, the dispersion ink when IDISP set it.
  if (flags.KDISP != 0) dashed_pass(pen, curves, &pf::EnvelopeSample::DQY, ltr);
  if (flags.IRAX != 0) {
    if (style.ink.ray) pen.colour(*style.ink.ray);
    solid_pass(pen, curves, &pf::EnvelopeSample::RAX, ltr);
  }
  if (flags.IRAY != 0) solid_pass(pen, curves, &pf::EnvelopeSample::RAY, ltr);
}

std::optional<EnvelopeCurves> draw_all_runs(graphics::Pen& pen, const Style& style,
                                            std::int32_t& ltr) {
  std::optional<EnvelopeCurves> last;
  for (int m = 0; m <= pf::kKeptRunCount; ++m) {
    pen.colour(style.run_ink(m));
    EnvelopeCurves curves;
    // The run's ink has already been set when the open fails, and later kept runs are not tried.
    if (!read_envelope_curves(run_file_name(m), curves)) break;
    draw_envelope_curves(pen, style, curves, ltr);
    last = std::move(curves);
  }
  // Empty when even FOR007.DAT cannot be opened.
  return last;
}

}  // namespace beamview
