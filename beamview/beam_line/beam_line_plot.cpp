/*
 * Draws the beam-line figure in a fixed order. It reads the head of FOR009.DAT, draws the frame,
 * axis and title, and reads FOR010.DAT's flags. It then hands the shared Figure to the aperture,
 * label and marker steps, whose passes each turn the state's pen direction, so their order decides
 * which way every pass runs.
 */
#include "beamview/beam_line/beam_line_plot.h"

#include "beamview/beam_line/figure.h"
#include "plotfiles/drift_label_file.h"
#include "plotfiles/plot_label_file.h"

namespace beamview {
namespace {

namespace pf = plotfiles;

constexpr float kHeaderY = 705.0f;

struct PlotTexts {
  rec::Text<90> header;
  rec::Text<90> title;
};

// Lines 1 to 4 of FOR009.DAT; false when the header line cannot be read.
// zmin and zmax come from the header's columns 7-12 and 22-27.
bool read_plot_texts(PlotTexts& texts, PlotOutcome& outcome, Selection& selection) {
  open_plot_file(pf::kPlotLabelUnit, pf::kPlotLabelFileName, rec::Form::kFormatted);
  if (!pf::read_plot_text_line(pf::kPlotLabelUnit, rec::kErrAlt, texts.header).ok()) return false;
  rec::read(texts.header.view(), "(6X,F6.2,9X,F6.2)", outcome.zmin, outcome.zmax);
  pf::read_plot_text_line(pf::kPlotLabelUnit, rec::kNoAlt, texts.title);
  pf::read_plot_integer_line(pf::kPlotLabelUnit, rec::kNoAlt, outcome.iyueb);
  pf::read_plot_integer_line(pf::kPlotLabelUnit, rec::kNoAlt, selection.ispez2);
  outcome.range_read = true;
  return true;
}

// The first record of FOR010.DAT; false when it cannot be read.
bool read_selection(Selection& selection) {
  open_plot_file(pf::kDriftLabelUnit, pf::kDriftLabelFileName, rec::Form::kUnformatted);
  pf::DriftLabelFlagRecord flags;
  if (!pf::read_drift_label_flags(pf::kDriftLabelUnit, rec::kErrAlt, flags).ok()) return false;
  selection.ispez = flags.ISPEZ;
  selection.ilabs = flags.ILABS;
  return true;
}

}  // namespace

PlotOutcome draw_beam_line_plot(graphics::Pen& pen, const Style& style, DrawingState& state) {
  Figure f{graphics::PlotPen(pen, style.scalx, style.scaly), style, state};
  PlotOutcome outcome;
  Selection selection;
  PlotTexts texts;
  pen.colour(style.ink.frame);
  pen.text_size(style.text_size);
  pen.line_width(style.width.frame);
  // The frame ink, text size and line width are already set when this returns early, and the
  // outcome leaves complete false.
  if (!read_plot_texts(texts, outcome, selection)) return outcome;
  draw_frame(f);
  pen.line_width(style.width.axis);
  draw_axis(f, outcome.zmin, outcome.zmax);
  if (outcome.iyueb != 0) {
    // iyueb is both the switch for the title and its plot y.
    f.pen.text(0.0f, static_cast<float>(outcome.iyueb), texts.title.view());
  }
  if (!read_selection(selection)) return outcome;
  // The header waits for FOR010.DAT because ispez comes from there; it is drawn at plot y 705
  // unless ispez is 2 or 3.
  if (selection.header_and_labels()) f.pen.text(0.0f, kHeaderY, texts.header.view());
  draw_apertures_and_slits(f);
  draw_magnet_and_slit_labels(f, selection);
  draw_drift_markers(f, selection);
  draw_steerer_markers(f, selection);
  draw_measurement_markers(f);
  // None of the steps above reports failure, so complete is set once they all return.
  outcome.complete = true;
  return outcome;
}

}  // namespace beamview
