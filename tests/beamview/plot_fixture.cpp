/*
 * Writes the four plot files of one PlotFixture through the plotfiles writers, and provides
 * helpers that build magnet label lines, write envelope curve files and read text files back as
 * lines. Every writer opens its unit through open_new, writes its records in a fixed sequence and
 * closes the unit before returning, so no unit is left open between calls. write() produces the
 * label, drift, aperture and measurement marker files in that order.
 */
#include "plot_fixture.h"

#include <fstream>

namespace beamview_test {
namespace {

// Unknown status opens the file whether or not it already exists, and the rewind puts the unit at
// its first record before anything is written.
void open_new(int unit, std::string_view name, rec::Form form) {
  rec::open(unit, name, rec::OpenStatus::kUnknown, form);
  rec::rewind(unit);
}

// The records of this file are formatted text lines: the header, the title, two integer lines, one
// line per magnet label, then the optional slit section.
void write_label_file(const PlotFixture& f) {
  open_new(pf::kPlotLabelUnit, pf::kPlotLabelFileName, rec::Form::kFormatted);
  pf::PlotHeader header;
  header.ZMIN = f.zmin;
  header.ZMAX = f.zmax;
  header.XMPL = 10.0f;
  header.YMPL = 10.0f;
  header.APFAC = 1.0f;
  header.DIM1 = "m ";
  header.DIM2 = "mm";
  header.date = "3-Jun-93 ";
  header.time = "12:34:56";
  pf::write_plot_text_line(pf::kPlotLabelUnit, pf::plot_header_line(header));
  pf::write_plot_text_line(pf::kPlotLabelUnit, rec::Text<90>(f.title));
  pf::write_plot_integer_line(pf::kPlotLabelUnit, f.iyueb);
  pf::write_plot_integer_line(pf::kPlotLabelUnit, f.ispez2);
  for (const pf::MagnetLabelLine& line : f.labels) {
    pf::write_magnet_label_line(pf::kPlotLabelUnit, line);
  }
  // An engaged but empty slit_labels still writes the section marker with no labels after it,
  // unlike an unset one.
  if (f.slit_labels) {
    pf::write_slit_label_marker(pf::kPlotLabelUnit);
    for (const SlitLabel& s : *f.slit_labels) {
      pf::write_slit_label_line(pf::kPlotLabelUnit, s.ZP, s.LABEL);
    }
  }
  rec::close(pf::kPlotLabelUnit);
}

void write_drift_file(const PlotFixture& f) {
  open_new(pf::kDriftLabelUnit, pf::kDriftLabelFileName, rec::Form::kUnformatted);
  // Without a selection, a single 32-bit zero record is written in place of the flag record.
  if (f.selection) {
    pf::write_drift_label_flags(pf::kDriftLabelUnit, *f.selection);
  } else {
    rec::write_record(pf::kDriftLabelUnit, std::int32_t{0});
  }
  for (const pf::DriftLabelRecord& r : f.drifts) pf::write_drift_label(pf::kDriftLabelUnit, r);
  rec::close(pf::kDriftLabelUnit);
}

void write_aperture_file(const PlotFixture& f) {
  open_new(pf::kApertureUnit, pf::kApertureFileName, rec::Form::kUnformatted);
  pf::write_aperture_mode(pf::kApertureUnit, f.icomp);
  for (const pf::ApertureBoxRecord& box : f.boxes) pf::write_aperture_box(pf::kApertureUnit, box);
  // As with the slit labels, an engaged empty vector writes the section marker alone.
  if (f.jaws) {
    pf::write_slit_section_marker(pf::kApertureUnit);
    for (const pf::SlitJawRecord& jaw : *f.jaws) pf::write_slit_jaw(pf::kApertureUnit, jaw);
  }
  rec::close(pf::kApertureUnit);
}

void write_marker_file(const PlotFixture& f) {
  open_new(pf::kMeasurementMarkerUnit, pf::kMeasurementMarkerFileName, rec::Form::kUnformatted);
  pf::write_measurement_flags(pf::kMeasurementMarkerUnit, f.flags);
  for (const pf::MeasurementMarkerRecord& m : f.markers) {
    pf::write_measurement_marker(pf::kMeasurementMarkerUnit, m);
  }
  rec::close(pf::kMeasurementMarkerUnit);
}

}  // namespace

void PlotFixture::write() const {
  write_label_file(*this);
  write_drift_file(*this);
  write_aperture_file(*this);
  write_marker_file(*this);
}

pf::MagnetLabelLine label_line(float zp, std::string_view label, std::string_view bascii) {
  pf::MagnetLabelLine line;
  line.ZP = zp;
  line.LABEL = label;
  line.BASCII = bascii;
  return line;
}

void write_curves(std::string_view name, const pf::EnvelopeFlagRecord& flags,
                  const std::vector<pf::EnvelopeSample>& samples) {
  open_new(pf::kEnvelopeCurveUnit, name, rec::Form::kUnformatted);
  pf::write_envelope_flags(pf::kEnvelopeCurveUnit, flags);
  pf::write_envelope_samples(pf::kEnvelopeCurveUnit, samples);
  rec::close(pf::kEnvelopeCurveUnit);
}

// Two samples, at 0 and 1000, each with both envelope values equal to xq, draw straight horizontal
// curves.
void write_flat_run(std::string_view name, float xq) {
  write_curves(name, {1, 0, 0, 0, 0, 2, 1000.0f}, {{0.0f, xq, xq}, {1000.0f, xq, xq}});
}

// A file that cannot be opened makes the first getline fail, so the result is empty rather than an
// error.
std::vector<std::string> file_lines(std::string_view name) {
  std::ifstream in{std::string(name)};
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Example: with lines A, B, A, C, E, D, a first of A, an end of E and n 2, from stops at the
// second A and the result is A, C. If fewer than n lines match, or n is below 1, the result is
// empty.
std::vector<std::string> lines_from(const std::vector<std::string>& lines, std::string_view first,
                                    std::string_view end, int n) {
  auto from = lines.begin();
  for (int seen = 0; from != lines.end(); ++from) {
    if (*from == first && ++seen == n) break;
  }
  // The search for end starts after the matched line, so that line is kept even when it also
  // equals end.
  auto to = from == lines.end() ? from : from + 1;
  while (to != lines.end() && *to != end) ++to;
  return {from, to};
}

}  // namespace beamview_test
