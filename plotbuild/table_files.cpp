/*
 * Writes the builder's table files from one BuildRun. write_table_files calls one writer per file:
 * the beam-line table, the magnet table, the start, initial and final beam records, the
 * measurement markers with the fit table, and the shift table. Each writer opens its unformatted
 * unit, writes records taken from the element table and the run's units, and closes the unit.
 * Files that may get no record this run are closed through close_list, so records from an earlier
 * run do not stay in them. start_element is also exported, to pick the element where the displayed
 * range starts.
 */
#include "plotbuild/table_files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "plotfiles/beamline_table_file.h"
#include "plotfiles/element_kind.h"
#include "plotfiles/final_beam_file.h"
#include "plotfiles/fit_table_file.h"
#include "plotfiles/initial_beam_file.h"
#include "plotfiles/magnet_table_file.h"
#include "plotfiles/measurement_marker_file.h"
#include "plotfiles/plot_frame.h"
#include "plotfiles/shift_table_file.h"
#include "plotfiles/start_beam_file.h"

namespace plotbuild {
namespace {

namespace pf = plotfiles;

// Opening with unknown status lets the file exist or not. The rewind makes the writes start at the
// first record, so an old file is overwritten from its beginning.
void open_binary(int unit, std::string_view name) {
  rec::open(unit, name, rec::OpenStatus::kUnknown, rec::Form::kUnformatted);
  rec::rewind(unit);
}

// Closes a list file; one that received no record this run is emptied, so
// that it does not keep the records of an earlier run (closing cuts a file
// only after a write).
void close_list(int unit, std::string_view name, bool wrote_any) {
  rec::close(unit);
  std::error_code ignored;
  // The error_code form of resize_file does not throw; a failure to empty the file is ignored.
  if (!wrote_any) std::filesystem::resize_file(std::string(name), 0, ignored);
}

void write_beamline_table(const BuildRun& run) {
  const ElementTable& t = run.table;
  open_binary(pf::kBeamlineTableUnit, pf::kBeamlineTableFileName);
  // There is one record per element, INDMAX in all, in table order. The unit texts come from the
  // run, not from the element.
  for (std::int32_t i = 0; i < t.INDMAX; ++i) {
    pf::BeamlineTableRecord r;
    r.TITEL = t.TITEL[i];
    r.LABEL = t.LABEL[i];
    r.Z = t.Z[i];
    r.DIM1 = run.units.DIM1;
    r.XMAX = t.XMAX[i];
    r.DIM2 = run.units.DIM2;
    r.YMAX = t.YMAX[i];
    r.D = t.D[i];
    r.DIM3 = run.units.DIM3;
    r.DY = t.DY[i];
    pf::write_beamline_table_record(pf::kBeamlineTableUnit, r);
  }
  rec::close(pf::kBeamlineTableUnit);
}

// Kinds are compared on all ten characters, padding included, against the seven magnet kinds.
bool is_magnet(const rec::Text<10>& kind) {
  for (std::string_view k :
       {pf::kQuad, pf::kBend, pf::kSext, pf::kSolo, pf::kWien, pf::kRotat, pf::kEquad}) {
    if (kind == k) return true;
  }
  return false;
}

void write_magnet_table(const BuildRun& run) {
  const ElementTable& t = run.table;
  open_binary(pf::kMagnetTableUnit, pf::kMagnetTableFileName);
  bool wrote_any = false;
  for (std::int32_t i = 0; i < t.INDMAX; ++i) {
    // Elements of every other kind are skipped, so this file can end up with no record at all.
    if (!is_magnet(t.TITEL[i])) continue;
    wrote_any = true;
    pf::MagnetTableRecord r;
    r.TITEL = t.TITEL[i];
    r.LABEL = t.LABEL[i];
    r.LENG = t.LENG[i];
    r.DIM1 = run.units.DIM1;
    // The aperture is written as its magnitude, so a negative AP comes out positive.
    r.AP = std::fabs(t.AP[i]);
    r.DIM2 = run.units.DIM2;
    r.B = t.B[i];
    r.DIM4 = run.units.DIM4;
    r.XN = t.XN[i];
    r.ANG = t.ANG[i];
    r.DIM6 = run.units.DIM6;
    pf::write_magnet_table_record(pf::kMagnetTableUnit, r);
  }
  close_list(pf::kMagnetTableUnit, pf::kMagnetTableFileName, wrote_any);
}

void write_start_beam(const BuildRun& run) {
  const ElementTable& t = run.table;
  // The start beam is the element at or just before ZMIN, that is, the beam entering the displayed
  // range.
  const std::int32_t i = start_element(t, run.display.ZMIN);
  pf::StartBeamRecord r;
  r.Z = t.Z[i];
  r.XMAX = t.XMAX[i];
  r.PXMAX = t.PXMAX[i];
  r.R12X = t.R12X[i];
  r.YMAX = t.YMAX[i];
  r.PYMAX = t.PYMAX[i];
  r.R34 = t.R34[i];
  r.D = t.D[i];
  r.DP = t.DP[i];
  r.P = run.P;
  r.DELP = run.DELP;
  r.DIM1 = run.units.DIM1;
  r.DIM2 = run.units.DIM2;
  r.DIM3 = run.units.DIM3;
  r.DIM5 = run.units.DIM5;
  open_binary(pf::kStartBeamUnit, pf::kStartBeamFileName);
  pf::write_start_beam_record(pf::kStartBeamUnit, r);
  rec::close(pf::kStartBeamUnit);
}

void write_initial_beam(const BuildRun& run) {
  const ElementTable& t = run.table;
  // The aggregate follows InitialBeamRecord's field order. SAVE1, SAVE2 and SAVE3 come from the
  // run and the rest from element 0.
  const pf::InitialBeamRecord r{run.SAVE1, run.SAVE2, t.YMAX[0], t.PYMAX[0], run.SAVE3,
                                t.R34[0],  t.D[0],    t.DP[0],   run.P,      run.DELP};
  open_binary(pf::kInitialBeamUnit, pf::kInitialBeamFileName);
  pf::write_initial_beam_record(pf::kInitialBeamUnit, r);
  rec::close(pf::kInitialBeamUnit);
}

void write_final_beam(const BuildRun& run) {
  const ElementTable& t = run.table;
  // The last element holds the beam at the end of the line.
  const std::int32_t i = t.INDMAX - 1;
  const pf::FinalBeamRecord r{t.XMAX[i], t.PXMAX[i], t.YMAX[i], t.PYMAX[i], run.DELP, run.P,
                              t.R12X[i], t.R34[i],   t.D[i],    t.DP[i],    t.DY[i],  t.DPY[i],
                              t.X0[i],   t.X0P[i],   t.Y0[i],   t.Y0P[i]};
  open_binary(pf::kFinalBeamUnit, pf::kFinalBeamFileName);
  pf::write_final_beam_record(pf::kFinalBeamUnit, r);
  rec::close(pf::kFinalBeamUnit);
}

// The marker of a constraint, when its pair of codes has one.
bool marker_of(const pf::FitConstraintEntry& c, const BuildRun& run,
               pf::MeasurementMarkerRecord& marker) {
  const plotfiles::DisplayParameters& d = run.display;
  // IXP is the plot position of the constraint's z, measured from ZMIN and scaled over ZMIN..ZMAX,
  // then truncated toward zero. It is set even when the function returns false.
  marker.IXP = pf::truncate_to_integer(pf::plot_z(c.ZZ - d.ZMIN, d.ZMIN, d.ZMAX));
  const auto below = [&](float scale) {
    return pf::truncate_to_integer(pf::plot_below_axis(c.CON, scale));
  };
  const auto above = [&](float scale) {
    return pf::truncate_to_integer(pf::plot_above_axis(c.CON, scale));
  };
  // Marker heights are limited as follows: type 1 is floored at 0, type 2 is capped at the plot
  // height, and type 3 is clamped to both ends.
  static constexpr auto kTop = static_cast<std::int32_t>(pf::kPlotHeight);
  const auto limited = [](std::int32_t v) { return std::clamp(v, 0, kTop); };
  // The code pair (F1, F2) chooses the marker. (1,1) and (0,1) are placed below the axis with
  // XMPL, and (9,3) below it with XMPL times DELP. (3,3) and (0,3) are placed above it with YMPL.
  // Any other pair gives no marker.
  if (c.F1 == 1.0F && c.F2 == 1.0F) {
    marker.ITYP = 1;
    marker.IYP = std::max(below(d.XMPL), 0);
  } else if (c.F1 == 3.0F && c.F2 == 3.0F) {
    marker.ITYP = 2;
    marker.IYP = std::min(above(d.YMPL), kTop);
  } else if (c.F1 == 9.0F && c.F2 == 3.0F) {
    marker.ITYP = 3;
    marker.IYP = limited(below(d.XMPL * run.DELP));
  } else if (c.F1 == 0.0F && c.F2 == 1.0F) {
    marker.ITYP = 3;
    marker.IYP = limited(below(d.XMPL));
  } else if (c.F1 == 0.0F && c.F2 == 3.0F) {
    marker.ITYP = 3;
    marker.IYP = limited(above(d.YMPL));
  } else {
    return false;
  }
  return true;
}

void write_markers_and_fits(const BuildRun& run) {
  const FitTables& fits = run.fits;
  const plotfiles::DisplayParameters& d = run.display;
  open_binary(pf::kMeasurementMarkerUnit, pf::kMeasurementMarkerFileName);
  open_binary(pf::kFitTableUnit, pf::kFitTableFileName);
  // The flags record comes first in the marker file, before any marker.
  pf::write_measurement_flags(pf::kMeasurementMarkerUnit, {d.MEASX, d.MEASY, d.MEASD});
  for (std::int32_t i = 0; i < fits.IN; ++i) {
    const pf::FitConstraintEntry& c = fits.constraints[i];
    pf::MeasurementMarkerRecord marker;
    // A marker is written only for a constraint whose ZZ lies within ZMIN..ZMAX inclusive and
    // whose code pair is known. The range test runs first, so marker_of is skipped for constraints
    // outside the range.
    if (d.ZMIN <= c.ZZ && c.ZZ <= d.ZMAX && marker_of(c, run, marker)) {
      pf::write_measurement_marker(pf::kMeasurementMarkerUnit, marker);
    }
    // The fit steps of constraint i are the CHI entries whose IPOINT equals i. They are written in
    // CHI order, before the constraint record itself.
    for (std::int32_t j = 0; j < fits.ICH; ++j) {
      if (fits.IPOINT[j] == i) pf::write_fit_step_record(pf::kFitTableUnit, fits.CHI[j]);
    }
    pf::write_fit_constraint_record(pf::kFitTableUnit, c);
  }
  rec::close(pf::kMeasurementMarkerUnit);
  // With no constraint, the fit table gets a single no-fit record instead of staying empty.
  if (fits.IN <= 0) pf::write_no_fit_record(pf::kFitTableUnit);
  rec::close(pf::kFitTableUnit);
}

void write_shift_table(const BuildRun& run) {
  const ElementTable& t = run.table;
  open_binary(pf::kShiftTableUnit, pf::kShiftTableFileName);
  // Entries are matched to elements in one forward pass. Each match moves search_from past the
  // found element, so entries are expected in beam-line order, and two entries with the same label
  // find successive elements.
  std::int32_t search_from = 0;
  for (std::int32_t i = 0; i < run.shifts.IS; ++i) {
    const pf::ShiftEntry& entry = run.shifts.entries[i];
    pf::ShiftTableRecord r;
    for (std::int32_t k = search_from; k < t.INDMAX; ++k) {
      if (rec::text_compare(entry.LABS.view(), t.LABEL[k].view()) == 0 &&
          (t.TITEL[k] == pf::kAxisShift || t.TITEL[k] == pf::kSlit)) {
        r.TITEL = t.TITEL[k];
        r.Z = t.Z[k];
        search_from = k + 1;
        break;
      }
    }
    // Only the first four characters of the entry's label are written.
    r.LABEL = entry.LABS.view().substr(0, 4);
    r.X0A = entry.X0A;
    r.DIM2 = run.units.DIM2;
    r.X0PA = entry.X0PA;
    r.Y0A = entry.Y0A;
    r.Y0PA = entry.Y0PA;
    pf::write_shift_table_record(pf::kShiftTableUnit, r);
  }
  // Every entry writes one record, so IS > 0 is exactly the "wrote any" flag.
  close_list(pf::kShiftTableUnit, pf::kShiftTableFileName, run.shifts.IS > 0);
}

}  // namespace

// With Z = 0, 1, 2: ZMIN 1.5 first finds Z[2] > 1.5 and gives 1; ZMIN -1 finds Z[0] and max(-1, 0)
// gives 0; ZMIN 5 finds none and gives INDMAX - 1 = 2.
std::int32_t start_element(const ElementTable& t, float ZMIN) {
  for (std::int32_t i = 0; i < t.INDMAX; ++i) {
    if (t.Z[i] > ZMIN) return std::max(i - 1, 0);
  }
  return t.INDMAX - 1;
}

// Each writer opens and closes its own unit, so the calls share no file state. Their order only
// sets the order in which the files are written.
void write_table_files(const BuildRun& run) {
  write_beamline_table(run);
  write_magnet_table(run);
  write_start_beam(run);
  write_initial_beam(run);
  write_final_beam(run);
  write_markers_and_fits(run);
  write_shift_table(run);
}

}  // namespace plotbuild
