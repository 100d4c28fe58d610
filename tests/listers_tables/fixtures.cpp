/*
 * Writes the input files of a tablist run into a work directory through the rec units and the
 * plotfiles writers, and builds the terminal records that tests compare output with. Every write_*
 * function goes through write_unit_file, which opens the file's unit, rewinds it, runs the given
 * writer and closes the unit, so each call writes its file from the start. The screen helpers
 * build records from esc sequences, each starting with a blank as tablist writes it. Tests join
 * these records in the order the program writes them.
 */
#include "tests/listers_tables/fixtures.h"

#include "common/record.h"
#include "plotfiles/fit_table_file.h"
#include "plotfiles/floor_coordinate_file.h"
#include "plotfiles/plot_label_file.h"

namespace listers_tables_test {
namespace {

// Writes one file of the run through its unit, in the run directory.
template <class Write>
void write_unit_file(const suite_test::WorkDir& dir, int unit, std::string_view name,
                     rec::Form form, Write write) {
  rec::open(unit, dir.file(name), rec::OpenStatus::kUnknown, form);
  // Rewinding puts the writer's output at the start of the file.
  rec::rewind(unit);
  // The writer runs between opening and closing, so the unit is closed again before the function
  // returns.
  write();
  rec::close(unit);
}

}  // namespace

// Four formatted lines: a Zmin text, the title, and the integers 730 and 0. The second line is the
// one tests expect back through title_row.
void write_plot_title(const suite_test::WorkDir& dir, std::string_view title) {
  write_unit_file(dir, plotfiles::kPlotLabelUnit, plotfiles::kPlotLabelFileName,
                  rec::Form::kFormatted, [&] {
                    plotfiles::write_plot_text_line(plotfiles::kPlotLabelUnit, " Zmin=  0.00 m");
                    plotfiles::write_plot_text_line(plotfiles::kPlotLabelUnit, title);
                    plotfiles::write_plot_integer_line(plotfiles::kPlotLabelUnit, 730);
                    plotfiles::write_plot_integer_line(plotfiles::kPlotLabelUnit, 0);
                  });
}

void write_start_beam(const suite_test::WorkDir& dir, const plotfiles::StartBeamRecord& beam) {
  write_unit_file(dir, plotfiles::kStartBeamUnit, plotfiles::kStartBeamFileName,
                  rec::Form::kUnformatted,
                  [&] { plotfiles::write_start_beam_record(plotfiles::kStartBeamUnit, beam); });
}

// Writes payload as one unformatted record, for start-beam files given byte by byte rather than as
// a StartBeamRecord.
void write_start_beam_bytes(const suite_test::WorkDir& dir, const std::string& payload) {
  write_unit_file(dir, plotfiles::kStartBeamUnit, plotfiles::kStartBeamFileName,
                  rec::Form::kUnformatted,
                  [&] { rec::write_record(plotfiles::kStartBeamUnit, std::string_view(payload)); });
}

void write_magnets(const suite_test::WorkDir& dir,
                   const std::vector<plotfiles::MagnetTableRecord>& magnets) {
  write_unit_file(dir, plotfiles::kMagnetTableUnit, plotfiles::kMagnetTableFileName,
                  rec::Form::kUnformatted, [&] {
                    for (const auto& m : magnets) {
                      plotfiles::write_magnet_table_record(plotfiles::kMagnetTableUnit, m);
                    }
                  });
}

void write_beamline(const suite_test::WorkDir& dir,
                    const std::vector<plotfiles::BeamlineTableRecord>& rows) {
  write_unit_file(dir, plotfiles::kBeamlineTableUnit, plotfiles::kBeamlineTableFileName,
                  rec::Form::kUnformatted, [&] {
                    for (const auto& r : rows) {
                      plotfiles::write_beamline_table_record(plotfiles::kBeamlineTableUnit, r);
                    }
                  });
}

void write_shifts(const suite_test::WorkDir& dir,
                  const std::vector<plotfiles::ShiftTableRecord>& rows) {
  write_unit_file(dir, plotfiles::kShiftTableUnit, plotfiles::kShiftTableFileName,
                  rec::Form::kUnformatted, [&] {
                    for (const auto& r : rows) {
                      plotfiles::write_shift_table_record(plotfiles::kShiftTableUnit, r);
                    }
                  });
}

// Every FitRecord becomes a constraint record with fixed F1, F2, CON, DEL and VAL, so each
// constraint row in tables_test ends in "1.5000 /0.01000 ( 1.49000 )" and "1. 2."; only key and
// first differ.
void write_fits(const suite_test::WorkDir& dir, const std::vector<FitRecord>& records,
                const std::vector<std::string>& labels, const std::vector<int>& irem,
                const std::vector<int>& fail) {
  write_unit_file(dir, plotfiles::kFitTableUnit, plotfiles::kFitTableFileName,
                  rec::Form::kUnformatted, [&] {
                    for (const FitRecord& r : records) {
                      plotfiles::FitConstraintEntry e;
                      e.LABF = r.key;
                      e.ZZ = r.first;
                      e.F1 = 1.0F;
                      e.F2 = 2.0F;
                      e.CON = 1.5F;
                      e.DEL = 0.01F;
                      e.VAL = 1.49F;
                      plotfiles::write_fit_constraint_record(plotfiles::kFitTableUnit, e);
                    }
                  });
  // The element table in FOR015.DAT: JMAX is the number of labels and ICH the number of steps, and
  // ICH is also copied into the header.
  plotfiles::ElementTableFile table;
  table.JMAX = static_cast<std::int32_t>(labels.size());
  table.ICH = static_cast<std::int32_t>(irem.size());
  table.header.ICH = table.ICH;
  for (const std::string& l : labels) table.LABVS.emplace_back(l);
  table.IREM.assign(irem.begin(), irem.end());
  table.FAIL.assign(fail.begin(), fail.end());
  write_unit_file(
      dir, plotfiles::kElementTableUnit, plotfiles::kElementTableFileName, rec::Form::kUnformatted,
      [&] { plotfiles::write_element_table_file(plotfiles::kElementTableUnit, table); });
}

void write_floor_coordinates(const suite_test::WorkDir& dir,
                             const std::vector<std::string>& lines) {
  write_unit_file(dir, plotfiles::kFloorCoordinateUnit, plotfiles::kFloorCoordinateFileName,
                  rec::Form::kFormatted, [&] {
                    for (const std::string& l : lines) {
                      plotfiles::write_floor_coordinate_line(plotfiles::kFloorCoordinateUnit, l);
                    }
                  });
}

// Writes an executable named print that appends its arguments to print.log, takes the log's line
// count as n and copies its second argument to printed.<n>. The first print in a directory
// therefore gives printed.1; the tests see tablist call it with "text OUTPUT.DAT".
void write_print_stand_in(const suite_test::WorkDir& dir) {
  dir.write_script("print",
                   "#!/bin/sh\n"
                   "echo \"$*\" >> print.log\n"
                   "n=$(wc -l < print.log)\n"
                   "cp \"$2\" \"printed.$n\"\n");
}

// The unit strings are fixed, and xn and ang default to 0, so bend rows in tables_test show "n =
// 0.000" and "0.00 deg".
plotfiles::MagnetTableRecord magnet(std::string_view titel, std::string_view label, float leng,
                                    float ap, float b, float xn, float ang) {
  plotfiles::MagnetTableRecord m;
  m.TITEL = titel;
  m.LABEL = label;
  m.LENG = leng;
  m.DIM1 = "m ";
  m.AP = ap;
  m.DIM2 = "mm";
  m.B = b;
  m.DIM4 = "kG";
  m.XN = xn;
  m.ANG = ang;
  m.DIM6 = "deg ";
  return m;
}

std::string esc(std::string_view sequence) {
  return "\x1b" + std::string(sequence);
}

// Clears the screen (ESC [2J) and sets the scrolling region to rows 5 to 24.
std::string screen_setup() {
  return " " + esc("[2J") + esc("[5;24r") + "\n";
}

// Homes the cursor and resets attributes before and after the title text.
std::string title_row(std::string_view title) {
  return " " + esc("[0;0H") + esc("[0m") + std::string(title) + esc("[0m") + "\n";
}

// The two-line list of abbreviated keywords in reverse video from row 2.
std::string keyword_prompt() {
  return " " + esc("[2;0H") + esc("[7m") +
         "enter keyword: BE(AM), B(ENDS), Q(UADS), F(ITS), S(HIFTS), C(OOR) \n"
         " QD(AC), B(EAM)L(INE), D(ISPLAY), P(RINT), SC(REEN), FI(LE):" +
         esc("[0m") + "\n";
}

// Blanks the 10-column keyword input at row 3, column 70, and returns the cursor there; it comes
// before each keyword tablist reads.
std::string keyword_field() {
  return " " + esc("[3;70H") + std::string(10, ' ') + esc("[3;70H");
}

// Clears from the cursor down and shows a blinking message for a keyword that matched nothing.
std::string no_match() {
  return " " + esc("[0J") + esc("[5m") + "no match found, try again" + esc("[0m") + "\n";
}

// Homes the cursor, resets the scrolling region to rows 0 to 24 and clears the screen. Tests
// expect it as the last record when tablist ends.
std::string exit_record() {
  return " " + esc("[0;0H") + esc("[0;24r") + esc("[2J") + "\n";
}

std::string continue_prompt() {
  return " <CR> for continue ";
}

// The line written in place of rows when a table has none.
std::string no_data() {
  return "\n" + std::string(25, ' ') + "no data found.\n\n";
}

}  // namespace listers_tables_test
