/*
 * Writes the aperture file, the plot label file and the drift label file from the element table
 * and the display parameters. Row positions start from Z, the element's end, minus ZMIN; start and
 * centre positions also subtract all or half of LENG, and plot_z maps the result. Rows outside
 * ZMIN to ZMAX or outside the frame are left out. The slit sections of the aperture and label
 * files are written only when run.SLITS is nonzero, each after its marker.
 */
#include "plotbuild/plot_files.h"

#include <cmath>

#include "plotbuild/date_time.h"
#include "plotfiles/aperture_file.h"
#include "plotfiles/drift_label_file.h"
#include "plotfiles/element_kind.h"
#include "plotfiles/input_card_file.h"
#include "plotfiles/plot_frame.h"
#include "plotfiles/plot_label_file.h"

namespace plotbuild {
namespace {

namespace pf = plotfiles;

constexpr std::size_t kCleanedColumns = 83;

// Positions of row i in plot units.
float end_position(const BuildRun& run, std::int32_t i) {
  const pf::DisplayParameters& d = run.display;
  return pf::plot_z(run.table.Z[i] - d.ZMIN, d.ZMIN, d.ZMAX);
}

// For example, Z 5, LENG 2 and ZMIN 1 give offsets of 4 at the end, 2 at the start and 3 at the
// centre before plot_z.
float start_position(const BuildRun& run, std::int32_t i) {
  const pf::DisplayParameters& d = run.display;
  return pf::plot_z(run.table.Z[i] - d.ZMIN - run.table.LENG[i], d.ZMIN, d.ZMAX);
}

float centre_position(const BuildRun& run, std::int32_t i) {
  const pf::DisplayParameters& d = run.display;
  return pf::plot_z(run.table.Z[i] - d.ZMIN - run.table.LENG[i] / 2.0F, d.ZMIN, d.ZMAX);
}

bool is_one_of(const rec::Text<10>& kind, std::initializer_list<std::string_view> kinds) {
  for (std::string_view k : kinds) {
    if (kind == k) return true;
  }
  return false;
}

void write_aperture_boxes(const BuildRun& run) {
  const ElementTable& t = run.table;
  const pf::DisplayParameters& d = run.display;
  for (std::int32_t i = 0; i < t.INDMAX; ++i) {
    // Rows with a zero aperture and rotation, fringe and slit rows get no box; slits get jaws in
    // write_slit_jaws instead.
    if (t.AP[i] == 0.0F || is_one_of(t.TITEL[i], {pf::kRotat, pf::kFringe, pf::kSlit})) continue;
    // The whole element must lie in the window: its start Z - LENG at or past ZMIN and its end at
    // or before ZMAX.
    if (!(t.Z[i] >= t.LENG[i] + d.ZMIN && t.Z[i] <= d.ZMAX)) continue;
    // Only the magnitude sizes the box; the sign of AP is kept for the bend flags below.
    const float aperture = std::fabs(t.AP[i]);
    pf::ApertureBoxRecord box{end_position(run, i), start_position(run, i),
                              pf::aperture_below_axis(aperture * d.APFAC / d.XMPL),
                              pf::aperture_above_axis(aperture * d.APFAC / d.YMPL)};
    // A box with X below 0 or Y above kPlotHeight is left out.
    if (!(box.X >= 0.0F && box.Y <= pf::kPlotHeight)) continue;
    // For a bend, the sign of AP picks which side carries the flag in place of its aperture
    // coordinate.
    if (t.TITEL[i] == pf::kBend) {
      if (t.AP[i] > 0.0F) box.X = pf::kBendLowerFlag;
      if (t.AP[i] < 0.0F) box.Y = pf::kBendUpperFlag;
    }
    pf::write_aperture_box(pf::kApertureUnit, box);
  }
}

void write_slit_jaws(const BuildRun& run) {
  const ElementTable& t = run.table;
  const pf::DisplayParameters& d = run.display;
  // The marker is written even when no slit lies in the window.
  pf::write_slit_section_marker(pf::kApertureUnit);
  for (std::int32_t i = 0; i < t.INDMAX; ++i) {
    if (!(t.TITEL[i] == pf::kSlit) || !(d.ZMIN <= t.Z[i] && t.Z[i] <= d.ZMAX)) continue;
    const pf::SlitJawRecord jaw{
        end_position(run, i),
        t.ANG[i] == 0.0F ? pf::kNoLowerJaw : pf::aperture_below_axis(t.ANG[i] * d.APFAC / d.XMPL),
        t.AP[i] == 0.0F ? pf::kNoUpperJaw : pf::aperture_above_axis(t.AP[i] * d.APFAC / d.YMPL)};
    // A jaw record is dropped only when both sides are out of the frame, so one visible jaw keeps
    // it.
    if (jaw.X < 0.0F && jaw.Y > pf::kPlotHeight) continue;
    pf::write_slit_jaw(pf::kApertureUnit, jaw);
  }
}

rec::Text<90> plot_header(const BuildRun& run) {
  rec::Text<10> DAT;
  rec::Text<9> TIM;
  // Only the first 9 date characters and the first 8 time characters go into the header.
  getdat(DAT.span(), 10);
  gettim(TIM.span(), 9);
  const pf::DisplayParameters& d = run.display;
  pf::PlotHeader h;
  h.ZMIN = d.ZMIN;
  h.ZMAX = d.ZMAX;
  h.XMPL = d.XMPL;
  h.YMPL = d.YMPL;
  h.APFAC = d.APFAC;
  h.DIM1 = run.units.DIM1;
  h.DIM2 = run.units.DIM2;
  h.date = DAT.view().substr(0, 9);
  h.time = TIM.view().substr(0, 8);
  return pf::plot_header_line(h);
}

rec::Text<90> title_card() {
  rec::Text<90> UEBER;
  rec::open(pf::kInputCardUnit, pf::kInputCardFileName, rec::OpenStatus::kOld);
  // Only the first line of FOR001.DAT is read, as the title card.
  rec::read(pf::kInputCardUnit, "(A)", UEBER);
  rec::close(pf::kInputCardUnit);
  clean_title(UEBER);
  return UEBER;
}

void write_magnet_labels(const BuildRun& run) {
  const ElementTable& t = run.table;
  for (std::int32_t i = 0; i < t.INDMAX; ++i) {
    if (!is_one_of(t.TITEL[i],
                   {pf::kBend, pf::kQuad, pf::kEquad, pf::kSolo, pf::kSext, pf::kWien, pf::kAcc})) {
      continue;
    }
    const float ZP = centre_position(run, i);
    // A label is written when its centre is at or past the frame start, the element ends at or
    // before ZMAX, and the label is not blank.
    if (ZP >= 0.0F && t.Z[i] - run.display.ZMAX <= 0.0F && !t.LABEL[i].is_blank()) {
      pf::write_magnet_label_line(pf::kPlotLabelUnit,
                                  {ZP, t.LABEL[i], field_text(t.B[i], t.TITEL[i])});
    }
  }
}

void write_slit_labels(const BuildRun& run) {
  const ElementTable& t = run.table;
  const pf::DisplayParameters& d = run.display;
  pf::write_slit_label_marker(pf::kPlotLabelUnit);
  for (std::int32_t i = 0; i < t.INDMAX; ++i) {
    if (t.TITEL[i] == pf::kSlit && d.ZMIN <= t.Z[i] && t.Z[i] <= d.ZMAX && !t.LABEL[i].is_blank()) {
      pf::write_slit_label_line(pf::kPlotLabelUnit, end_position(run, i), t.LABEL[i]);
    }
  }
}

}  // namespace

void write_aperture_file(const BuildRun& run) {
  rec::open(pf::kApertureUnit, pf::kApertureFileName, rec::OpenStatus::kUnknown,
            rec::Form::kUnformatted);
  rec::rewind(pf::kApertureUnit);
  pf::write_aperture_mode(pf::kApertureUnit, run.display.ICOMP);
  write_aperture_boxes(run);
  if (run.SLITS != 0) write_slit_jaws(run);
  rec::close(pf::kApertureUnit);
}

void write_plot_label_file(const BuildRun& run) {
  // The header, with the date and time, is built before the file is opened.
  const rec::Text<90> header = plot_header(run);
  rec::open(pf::kPlotLabelUnit, pf::kPlotLabelFileName, rec::OpenStatus::kUnknown);
  rec::rewind(pf::kPlotLabelUnit);
  pf::write_plot_text_line(pf::kPlotLabelUnit, header);
  pf::write_plot_text_line(pf::kPlotLabelUnit, title_card());
  pf::write_plot_integer_line(pf::kPlotLabelUnit, run.display.IYTIT);
  pf::write_plot_integer_line(pf::kPlotLabelUnit, run.display.ISPEZ2);
  write_magnet_labels(run);
  // The slit label marker is written whenever SLITS is set, even if no slit label follows it.
  if (run.SLITS != 0) write_slit_labels(run);
  rec::close(pf::kPlotLabelUnit);
}

void write_drift_label_file(const BuildRun& run) {
  const ElementTable& t = run.table;
  rec::open(pf::kDriftLabelUnit, pf::kDriftLabelFileName, rec::OpenStatus::kUnknown,
            rec::Form::kUnformatted);
  rec::rewind(pf::kDriftLabelUnit);
  pf::write_drift_label_flags(pf::kDriftLabelUnit, {run.display.ISPEZ, run.display.ILABS});
  for (std::int32_t i = 0; i < t.INDMAX; ++i) {
    if (!(t.TITEL[i] == pf::kDrift) || t.LABEL[i].is_blank()) continue;
    // Drift labels stand at the drift's end, while magnet labels stand at the centre.
    const float ZP = end_position(run, i);
    if (ZP >= 0.0F && t.Z[i] - run.display.ZMAX <= 0.0F) {
      pf::write_drift_label(pf::kDriftLabelUnit, {ZP, t.LABEL[i]});
    }
  }
  rec::close(pf::kDriftLabelUnit);
}

void clean_title(rec::Text<90>& UEBER) {
  // Slashes become blanks, and each *PLOT* that starts within the first 83 columns is blanked over
  // its six characters.
  for (std::size_t i = 0; i < kCleanedColumns; ++i) {
    if (UEBER[i] == '/') UEBER[i] = ' ';
    if (UEBER.view().substr(i, 6) == "*PLOT*") {
      for (std::size_t k = i; k < i + 6; ++k) UEBER[k] = ' ';
    }
  }
  // NNN counts the leading blanks. The shift then moves column NNN to column 0 and fills the freed
  // right end of the 83 columns with blanks. For example, two leading blanks move 'AB' to columns
  // 0 and 1. An all-blank title stays blank.
  std::size_t NNN = 0;
  while (NNN < kCleanedColumns && UEBER[NNN] == ' ') ++NNN;
  for (std::size_t k = 0; k < kCleanedColumns; ++k) {
    UEBER[k] = k + NNN < kCleanedColumns ? UEBER[k + NNN] : ' ';
  }
}

rec::Text<10> field_text(float B, const rec::Text<10>& TITEL) {
  static const rec::Layout& layout = rec::layout_for("(F10.5)");
  rec::Text<10> BASCII;
  // F10.5 gives five decimals in ten characters, for example 1.5 as '   1.50000'. The flag then
  // overwrites the last decimal, giving '   1.50001' for a bend.
  rec::write(BASCII, layout, B);
  BASCII[9] = TITEL == pf::kBend || TITEL == pf::kWien ? '1' : '0';
  return BASCII;
}

}  // namespace plotbuild
