// The state a table lister keeps for its whole run.
#pragma once

#include <string_view>

#include "calibration/quad_calibration_file.h"
#include "common/record.h"
#include "listers/tables/dac_list.h"
#include "listers/tables/display_list.h"

namespace tables {

enum class Program { kTablist, kTabshow };
enum class OutputMode { kScreen, kPrint, kFile };
// Where the lister goes on after a table.
enum class Next { kKeywordField, kFullPrompt, kExit };

// Unit of the print file OUTPUT.DAT and of each table data file.
constexpr int kReportUnit = 7;
// The print file collects the tables of print mode for the printer.
inline constexpr std::string_view kPrintFileName = "OUTPUT.DAT";
inline constexpr std::string_view kPrintCommand = "./print text OUTPUT.DAT";

struct Session {
  Program program = Program::kTablist;
  rec::Text<79> title;
  int title_length = 0;  // column of the title's last non-blank character
  OutputMode mode = OutputMode::kScreen;
  int output = rec::kStdOutUnit;  // where table rows go
  bool calibration_loaded = false;
  calibration::CalibrationTable calibration;
  DacList dac;
  DisplayList display;

  bool screen_mode() const { return mode == OutputMode::kScreen; }
  std::string_view title_text() const { return title.view().substr(0, title_length); }
};

}  // namespace tables
