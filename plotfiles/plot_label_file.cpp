/*
 * Each function reads or writes one line of the plot label file with one fixed rec format. The
 * magnet and slit label layouts are parsed once, on first use, and reused by every later call. The
 * header line is not written here: it is built into a 90-character text, which the caller passes
 * to write_plot_text_line. The shown-label readers use narrower layouts than the writers, so the
 * display takes only the characters from column 23 on.
 */
#include "plotfiles/plot_label_file.h"

namespace plotfiles {
namespace {

// The label-line layouts, parsed once.
const rec::Layout& magnet_label_layout() {
  // The function-local static is initialised on the first call only, so the layout text is parsed
  // once.
  static const rec::Layout& layout = rec::layout_for(kMagnetLabelLayout);
  return layout;
}

const rec::Layout& slit_label_layout() {
  static const rec::Layout& layout = rec::layout_for(kSlitLabelLayout);
  return layout;
}

}  // namespace

rec::Text<90> plot_header_line(const PlotHeader& h) {
  rec::Text<90> line;
  // DIM1 follows both ZMIN and ZMAX, and DIM2 follows both XMPL and YMPL, to fill the A2 unit
  // field after each number in the layout.
  rec::write(line, kPlotHeaderLayout, h.ZMIN, h.DIM1, h.ZMAX, h.DIM1, h.XMPL, h.DIM2, h.YMPL,
             h.DIM2, h.APFAC, h.date, h.time);
  return line;
}

void write_plot_text_line(int unit, const rec::Text<90>& text) {
  rec::write(unit, "(A)", text);
}

rec::IoStatus read_plot_text_line(int unit, rec::Alt alt, rec::Text<90>& text) {
  return rec::read(unit, "(A)", alt, text);
}

void write_plot_integer_line(int unit, std::int32_t value) {
  rec::write(unit, "(I10)", value);
}

rec::IoStatus read_plot_integer_line(int unit, rec::Alt alt, std::int32_t& value) {
  return rec::read(unit, "(I10)", alt, value);
}

void write_magnet_label_line(int unit, const MagnetLabelLine& line) {
  rec::write(unit, magnet_label_layout(), line.ZP, line.LABEL, line.BASCII);
}

rec::IoStatus read_magnet_label_line(int unit, rec::Alt alt, MagnetLabelLine& line) {
  return rec::read(unit, magnet_label_layout(), alt, line.ZP, line.LABEL, line.BASCII);
}

rec::IoStatus read_shown_magnet_label(int unit, rec::Alt alt, ShownLabelLine& line) {
  return rec::read(unit, "(F10.1,6X,A4,2X,A9)", alt, line.p, line.LABEL, line.values);
}

rec::IoStatus read_shown_slit_label(int unit, rec::Alt alt, ShownLabelLine& line) {
  // A slit line carries only seven value characters, so they are read into a seven-character text
  // first. Values is assigned even when the read fails, and the status is then returned.
  rec::Text<7> values;
  const rec::IoStatus status =
      rec::read(unit, "(F10.1,6X,A4,2X,A7)", alt, line.p, line.LABEL, values);
  line.values = values.view();
  return status;
}

void write_slit_label_marker(int unit) {
  // Only the position is written, so the marker line's value columns stay empty.
  rec::write(unit, slit_label_layout(), kSlitLabelMark);
}

void write_slit_label_line(int unit, float ZP, const rec::Text<4>& LABEL) {
  rec::write(unit, slit_label_layout(), ZP, LABEL);
}

}  // namespace plotfiles
