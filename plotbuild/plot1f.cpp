/*
 * Runs the two entries of the plot builder. plot1f opens the trace FOR002.DAT, reads its header
 * and element records into a fresh BuildRun, and saves the table in FOR015.DAT. plot2 restores the
 * run from FOR015.DAT instead. Both then go through write_plot_files, which reads FOR004.DAT,
 * checks its values and writes the tables and plot files in a fixed order. Each failure prints a
 * message and ends the process through rec::exit_program or rec::stop, so no error is returned to
 * the caller.
 */
#include "plotbuild/plot1f.h"

#include <cmath>
#include <memory>
#include <string>

#include "plotbuild/build_run.h"
#include "plotbuild/element_records.h"
#include "plotbuild/element_table_io.h"
#include "plotbuild/envelope_sampling.h"
#include "plotbuild/plot_files.h"
#include "plotbuild/table_files.h"
#include "plotfiles/display_parameter_file.h"
#include "plotfiles/element_table_file.h"
#include "plotfiles/element_trace_file.h"

namespace plotbuild {
namespace {

namespace pf = plotfiles;

// Exit statuses of the failures.
constexpr int kNoRunStatus = 2;
constexpr int kElementFileStatus = 1;
constexpr int kDisplayFileStatus = 3;
constexpr int kUnusableValueStatus = 4;

// Used when a file that an earlier run must have written cannot be opened or read.
[[noreturn]] void no_run() {
  rec::message("You have to run Kelvarion first.");
  rec::exit_program(kNoRunStatus);
}

[[noreturn]] void bad_element_file() {
  rec::message("Missing *PLOT* code on last title card");
  rec::message("or wrong type code 13. cards in input file.");
  rec::exit_program(kElementFileStatus);
}

[[noreturn]] void end_with(std::string_view text, int status) {
  rec::message(text);
  rec::exit_program(status);
}

// Ends the run for a record that the tables cannot take.
void check_outcome(RecordOutcome outcome) {
  // kLimitReached is accepted here; the truncation is reported at the end of write_plot_files
  // through run.IT.
  switch (outcome) {
    case RecordOutcome::kDone:
    case RecordOutcome::kLimitReached:
      return;
    case RecordOutcome::kTooManyConstraints:
      rec::stop("To many Fit Constraints");
    case RecordOutcome::kTooManyShifts:
      end_with("FOR002.DAT holds more than 100 axis shifts and slits.", kElementFileStatus);
    case RecordOutcome::kTooManyLabels:
      end_with("FOR002.DAT holds more than 2000 varied-parameter labels.", kElementFileStatus);
    case RecordOutcome::kLabelCountTooLarge:
      end_with("FOR002.DAT holds a fit record with more than 14 labels.", kElementFileStatus);
    case RecordOutcome::kUnreadable:
      bad_element_file();
  }
}

void read_element_file(BuildRun& run) {
  if (!rec::open(pf::kElementTraceUnit, pf::kElementTraceFileName, rec::OpenStatus::kOld,
                 rec::Form::kUnformatted, rec::Access::kSequential, rec::kErrAlt)
           .ok()) {
    no_run();
  }
  pf::TraceHeaderRecord header;
  pf::read_trace_header(pf::kElementTraceUnit, rec::kNoAlt, header);
  take_unit_tags(header, run.units);
  // A nonzero AMP sets RAUM, which later turns off check_interpolation.
  if (header.AMP != 0.0F) run.RAUM = 1;
  check_outcome(read_element_records(pf::kElementTraceUnit, run));
  // A trace with no element rows counts as a malformed element file.
  if (run.table.INDMAX == 0) bad_element_file();
  // The correction is applied once, after all records are in, so FOR015.DAT already holds the
  // corrected frame and plot2 does not repeat it.
  rotated_frame_correction(run.table);
}

void write_element_table(const BuildRun& run) {
  rec::open(pf::kElementTableUnit, pf::kElementTableFileName, rec::OpenStatus::kUnknown,
            rec::Form::kUnformatted);
  rec::rewind(pf::kElementTableUnit);
  pf::write_element_table_file(pf::kElementTableUnit, element_table_file_of(run));
  rec::close(pf::kElementTableUnit);
}

void read_element_table(BuildRun& run) {
  if (!rec::open(pf::kElementTableUnit, pf::kElementTableFileName, rec::OpenStatus::kOld,
                 rec::Form::kUnformatted, rec::Access::kSequential, rec::kErrAlt)
           .ok()) {
    no_run();
  }
  pf::ElementTableFile file;
  // An unreadable header is treated like a missing run, with status 2.
  if (!pf::read_table_header(pf::kElementTableUnit, rec::kErrAlt, file.header).ok()) no_run();
  // Rejecting an empty table here keeps code that reads the last row, such as the envelope
  // sampling, within bounds.
  if (file.header.INDMAX < 1) end_with("FOR015.DAT holds no element.", kNoRunStatus);
  // restore_from requires the counts to lie within the capacities, so a failed read ends the run
  // before restoring.
  if (!pf::read_table_records(pf::kElementTableUnit, rec::kNoAlt, file).ok()) {
    end_with("FOR015.DAT holds a count that the element table cannot take.", kNoRunStatus);
  }
  restore_from(file, run);
}

void read_display_parameters(BuildRun& run) {
  if (!rec::open(pf::kDisplayParameterUnit, pf::kDisplayParameterFileName, rec::OpenStatus::kOld,
                 rec::Form::kFormatted, rec::Access::kSequential, rec::kErrAlt)
           .ok() ||
      !pf::read_display_parameters(pf::kDisplayParameterUnit, run.display).ok()) {
    // A missing file and an unreadable one get the same message and status 3.
    end_with("Display file (FOR004.DAT) not found.", kDisplayFileStatus);
  }
}

// Values that would put infinities or NaNs into the plot files end the run
// before any of them is written.
void check_values(const BuildRun& run) {
  // Each scale is tested for finiteness first, then the span. For example, ZMIN -3e38 and ZMAX
  // 3e38 are both finite, but their difference overflows to infinity.
  const pf::DisplayParameters& d = run.display;
  const std::pair<const char*, float> scales[] = {
      {"ZMIN", d.ZMIN}, {"ZMAX", d.ZMAX}, {"XMPL", d.XMPL}, {"YMPL", d.YMPL}, {"APFAC", d.APFAC}};
  for (const auto& [name, value] : scales) {
    if (!std::isfinite(value)) {
      end_with(std::string(name) + " in FOR004.DAT is out of range.", kUnusableValueStatus);
    }
  }
  if (!std::isfinite(d.ZMAX - d.ZMIN)) {
    end_with("ZMAX - ZMIN in FOR004.DAT is out of range.", kUnusableValueStatus);
  }
  // The negated test also rejects equal limits, which would give a zero sampling step.
  if (!(d.ZMAX > d.ZMIN)) {
    end_with("ZMAX in FOR004.DAT must be above ZMIN.", kUnusableValueStatus);
  }
  // XMPL and YMPL divide the aperture sizes in the aperture and slit records.
  if (d.XMPL == 0.0F) end_with("XMPL in FOR004.DAT must not be 0.", kUnusableValueStatus);
  if (d.YMPL == 0.0F) end_with("YMPL in FOR004.DAT must not be 0.", kUnusableValueStatus);
  for (std::int32_t i = 0; i < run.table.INDMAX; ++i) {
    // prepare_slopes divides by every row's R66.
    if (run.table.R66[i] == 0.0F) {
      end_with("R66 of an element is 0; the dispersion cannot be plotted.", kUnusableValueStatus);
    }
  }
}

// Phases 2 to 9, the same for both entries.
void write_plot_files(BuildRun& run) {
  // check_values must come before every writer, so a bad value leaves no plot file written.
  // prepare_slopes must come before the envelope sampling and the check, which read its slopes and
  // FAC.
  read_display_parameters(run);
  check_values(run);
  write_table_files(run);
  prepare_slopes(run);
  write_envelope_curves(run);
  check_interpolation(run);
  write_aperture_file(run);
  write_plot_label_file(run);
  write_drift_label_file(run);
  // run.IT is set when the element limit was reached with another element record still following.
  if (run.IT != 0) rec::write(rec::kStdOutUnit, "(10X,'more than 2000 elements.')");
  rec::message("Plot files and data tables written.");
}

}  // namespace

void plot1f() {
  auto run = std::make_unique<BuildRun>();
  read_element_file(*run);
  write_element_table(*run);
  write_plot_files(*run);
}

void plot2() {
  auto run = std::make_unique<BuildRun>();
  read_element_table(*run);
  write_plot_files(*run);
}

}  // namespace plotbuild
