/*
 * Writes the result files from the propagated states through the suite's record writers. The
 * unformatted element file gets one record per element without a constraint, followed by fit
 * records. The second-order file gets one matrix record for each element whose type is listed in
 * has_matrix_record, the floor-coordinate file gets the lines of floor_lines, and a
 * display-parameter file is written only when none exists. On the way out every value is converted
 * from SI to file units, and into floats for the records, and each writer opens and closes its own
 * unit.
 */
#include "standin/result_files.h"

#include <algorithm>
#include <cmath>

#include "plotfiles/display_parameter_file.h"
#include "plotfiles/element_kind.h"
#include "plotfiles/element_trace_file.h"
#include "plotfiles/floor_coordinate_file.h"
#include "plotfiles/second_order_file.h"
#include "standin/display_defaults.h"
#include "standin/floor_lines.h"

namespace standin {
namespace {

// FOR000.DAT goes out through a unit of its own: the readers' unit 0 is the
// stand-in's standard error.
constexpr int kSecondOrderUnit = 10;
// The unit words of the header: mm, mrad, mm, mrad, cm, percent, degrees,
// m, kG, m, GeV/c.
constexpr std::array<std::string_view, 11> kUnitWords = {"MM",  "MR", "MM", "MR", "CM", "PC",
                                                         "DEG", "M",  "KG", "M",  "GEV"};

float f(double v) {
  return static_cast<float>(v);
}

std::array<rec::Text<4>, 11> unit_words() {
  std::array<rec::Text<4>, 11> words;
  std::copy(kUnitWords.begin(), kUnitWords.end(), words.begin());
  return words;
}

double correlation(const Matrix6& s, int i, int j) {
  const double product = s[i][i] * s[j][j];
  // A zero product, as for a plane with no width, gives a correlation of 0 instead of a division
  // by zero.
  return product > 0 ? s[i][j] / std::sqrt(product) : 0;
}

// R(i, j) from 1, in file units.
float transfer(const ElementState& s, int i, int j) {
  // For example transfer(s, 1, 6) scales R(1,6) by 1e3/1e2 = 10, turning metres per unit dp/p into
  // mm per percent.
  return f(s.transfer[i - 1][j - 1] * kFileUnits[i - 1] / kFileUnits[j - 1]);
}

plotfiles::TraceElementRecord element_record(const Element& e, const ElementState& s) {
  plotfiles::TraceElementRecord r;
  r.TYP = e.type;
  r.LAB = e.label;
  r.XDA = e.xda;
  r.ZS = f(s.z);
  // SIG[0..3] carry the centroid x, x', y and y'; SIG[4] and SIG[5] are not set here.
  for (int i = 0; i < 4; ++i) r.SIG[i] = f(s.centroid[i] * kFileUnits[i]);
  // SIG[6..11] hold the six rms widths, and SIG[12..16] hold the correlations x-x', y-y', l-dp,
  // x-y and x'-y'.
  for (int i = 0; i < 6; ++i) r.SIG[6 + i] = f(std::sqrt(s.sigma[i][i]) * kFileUnits[i]);
  r.SIG[12] = f(correlation(s.sigma, 0, 1));
  r.SIG[13] = f(correlation(s.sigma, 2, 3));
  r.SIG[14] = f(correlation(s.sigma, 4, 5));
  r.SIG[15] = f(correlation(s.sigma, 0, 2));
  r.SIG[16] = f(correlation(s.sigma, 1, 3));
  // RM holds 13 elements of R: the horizontal and vertical 2x2 blocks, each with its dispersion
  // column, then R(6,6).
  r.RM = {transfer(s, 1, 1), transfer(s, 1, 2), transfer(s, 1, 6), transfer(s, 2, 1),
          transfer(s, 2, 2), transfer(s, 2, 6), transfer(s, 3, 3), transfer(s, 3, 4),
          transfer(s, 3, 6), transfer(s, 4, 3), transfer(s, 4, 4), transfer(s, 4, 6),
          transfer(s, 6, 6)};
  return r;
}

// The constraints of each fit step with the values the line achieves; the
// quadrupoles are not varied, so the fit reports the line as it stands.
void write_fit_records(int unit, const BeamLine& line, const std::vector<ElementState>& states) {
  // Each step's chi2 is summed over the constraints that step activates, and every record of that
  // step carries the same total.
  for (const FitStep& step : line.steps) {
    double chi2 = 0;
    for (std::size_t i = 0; i < line.elements.size(); ++i) {
      const int c = line.elements[i].constraint;
      // A negative constraint index marks an ordinary element; active is indexed by constraint
      // number.
      if (c < 0 || !step.active[c]) continue;
      const Constraint& con = line.constraints[c];
      // A zero tolerance leaves a constraint out of chi2, though it still gets a record; an
      // achieved 2.5 against 2.0 with delta 0.25 adds 4.
      if (con.delta != 0)
        chi2 += std::pow((achieved_value(con, states[i]) - con.value) / con.delta, 2);
    }
    // No more than kMaxFitRecordLabels varied names fit into a record, and any extra names are
    // dropped; SIG[2] holds the count and SIG[3] onward holds the names.
    const std::size_t labels =
        std::min(step.varied.size(), static_cast<std::size_t>(plotfiles::kMaxFitRecordLabels));
    for (std::size_t i = 0; i < line.elements.size(); ++i) {
      const int c = line.elements[i].constraint;
      if (c < 0 || !step.active[c]) continue;
      const Constraint& con = line.constraints[c];
      plotfiles::TraceElementRecord r;
      r.TYP = plotfiles::type_code::kFitConstraint;
      r.LAB = con.label;
      r.XDA = {f(con.f1), f(con.f2), f(con.value), f(con.delta)};
      r.ZS = f(achieved_value(con, states[i]));
      r.SIG[0] = f(states[i].z);
      r.SIG[1] = f(chi2);
      r.SIG[2] = plotfiles::integer_word(static_cast<std::int32_t>(labels));
      for (std::size_t l = 0; l < labels; ++l) r.SIG[3 + l] = plotfiles::text_word(step.varied[l]);
      r.RM[9] = plotfiles::integer_word(0);  // the fit did not fail
      plotfiles::write_trace_element(unit, r);
    }
  }
}

// Element kinds that have a second-order record.
bool has_matrix_record(int type) {
  return type == 1 || type == 2 || type == 3 || type == 4 || type == 5 || type == 18 ||
         type == 19 || type == 20;
}

}  // namespace

void write_element_records(const BeamLine& line, const std::vector<ElementState>& states,
                           bool plotted) {
  const int unit = plotfiles::kElementTraceUnit;
  rec::open(unit, plotfiles::kElementTraceFileName, rec::OpenStatus::kUnknown,
            rec::Form::kUnformatted);
  // Writing starts from the beginning, so the records of an earlier run are overwritten.
  rec::rewind(unit);
  plotfiles::write_trace_header(unit, {unit_words(), 0.0F});
  if (plotted) {
    for (std::size_t i = 0; i < line.elements.size(); ++i)
      if (line.elements[i].constraint < 0)
        plotfiles::write_trace_element(unit, element_record(line.elements[i], states[i]));
    write_fit_records(unit, line, states);
  }
  rec::close(unit);
}

void write_second_order(const BeamLine& line, const std::vector<ElementState>& states) {
  rec::open(kSecondOrderUnit, plotfiles::kSecondOrderFileName, rec::OpenStatus::kUnknown,
            rec::Form::kUnformatted);
  rec::rewind(kSecondOrderUnit);
  plotfiles::write_second_order_header(kSecondOrderUnit, {unit_words()});
  for (std::size_t i = 0; i < line.elements.size(); ++i) {
    const Element& e = line.elements[i];
    if (!has_matrix_record(e.type)) continue;
    // Each record takes the z, accumulated roll and 105 second-order components at the element's
    // end.
    plotfiles::write_matrix_record(kSecondOrderUnit, {e.type, f(states[i].z), e.label,
                                                      f(states[i].roll), states[i].second_order});
  }
  rec::close(kSecondOrderUnit);
}

void write_floor_coordinates(const BeamLine& line, const std::vector<ElementState>& states) {
  const int unit = plotfiles::kFloorCoordinateUnit;
  rec::open(unit, plotfiles::kFloorCoordinateFileName, rec::OpenStatus::kUnknown);
  rec::rewind(unit);
  for (const rec::Text<100>& text : floor_lines(line, states))
    plotfiles::write_floor_coordinate_line(unit, text.trimmed());
  rec::close(unit);
}

bool write_display_parameters_if_absent(const BeamLine& line,
                                        const std::vector<ElementState>& states) {
  // An existing display-parameter file is left untouched, so changes made to it survive later
  // runs.
  if (rec::exists(plotfiles::kDisplayParameterFileName)) return false;
  const int unit = plotfiles::kDisplayParameterUnit;
  rec::open(unit, plotfiles::kDisplayParameterFileName, rec::OpenStatus::kUnknown);
  // The keyword/value pairs are written in the order display_defaults returns them.
  for (const auto& [keyword, value] : display_defaults(line, states))
    plotfiles::write_display_parameter_line(unit, keyword, value);
  rec::close(unit);
  return true;
}

}  // namespace standin
