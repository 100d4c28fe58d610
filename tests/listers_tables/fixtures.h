// Program tests of the table listers: the run's files, written in a work
// directory by the file definitions, and the screen records they expect.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plotfiles/beamline_table_file.h"
#include "plotfiles/element_table_file.h"
#include "plotfiles/magnet_table_file.h"
#include "plotfiles/shift_table_file.h"
#include "plotfiles/start_beam_file.h"
#include "work_dir.h"

namespace listers_tables_test {

// The run's files, written in the directory by the file definitions.
void write_plot_title(const suite_test::WorkDir& dir, std::string_view title);
void write_start_beam(const suite_test::WorkDir& dir, const plotfiles::StartBeamRecord& beam);
void write_start_beam_bytes(const suite_test::WorkDir& dir, const std::string& payload);
void write_magnets(const suite_test::WorkDir& dir,
                   const std::vector<plotfiles::MagnetTableRecord>& magnets);
void write_beamline(const suite_test::WorkDir& dir,
                    const std::vector<plotfiles::BeamlineTableRecord>& rows);
void write_shifts(const suite_test::WorkDir& dir,
                  const std::vector<plotfiles::ShiftTableRecord>& rows);
// FOR013.DAT from (key, first real) pairs, and FOR015.DAT with the varied
// labels and the steps' IREM and FAIL.
struct FitRecord {
  std::string key;
  float first = 0.0F;
};
void write_fits(const suite_test::WorkDir& dir, const std::vector<FitRecord>& records,
                const std::vector<std::string>& labels, const std::vector<int>& irem,
                const std::vector<int>& fail);
void write_floor_coordinates(const suite_test::WorkDir& dir, const std::vector<std::string>& lines);
// The stand-in print command, which logs its arguments and keeps a copy of
// the print file: print.log and printed.<n>.
void write_print_stand_in(const suite_test::WorkDir& dir);

// A magnet record with its units.
plotfiles::MagnetTableRecord magnet(std::string_view titel, std::string_view label, float leng,
                                    float ap, float b, float xn = 0.0F, float ang = 0.0F);

// Screen records as the terminal receives them.
std::string esc(std::string_view sequence);  // ESC followed by the sequence
std::string screen_setup();
std::string title_row(std::string_view title);
std::string keyword_prompt();
std::string keyword_field();
std::string no_match();
std::string exit_record();
std::string continue_prompt();
std::string no_data();

}  // namespace listers_tables_test
