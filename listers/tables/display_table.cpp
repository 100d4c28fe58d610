/*
 * Reads the display-parameter file into the session's list, replacing its old contents, and writes
 * each entry as keyword and value. If the file does not read through to its end, the program
 * stops.
 */
#include "listers/tables/frame.h"
#include "listers/tables/tables.h"
#include "plotfiles/display_parameter_file.h"

namespace tables {
namespace {

const TableInfo kDisplayTable{"(' ',A1,'[0J')", "(/,2X,'DISPLAY PARAMETERS',/)", "DISPLAY.DAT"};

// Reads FOR004.DAT into the list; false when a line cannot be read.
bool read_display_list(DisplayList& list) {
  using plotfiles::kDisplayParameterUnit;
  list.clear();
  rec::open(kDisplayParameterUnit, plotfiles::kDisplayParameterFileName, rec::OpenStatus::kOld);
  plotfiles::DisplayParameterLine line;
  rec::IoStatus status;
  while ((status = plotfiles::read_display_parameter_line(kDisplayParameterUnit, line)).ok()) {
    // Columns 11-20 of the line are kept as read next to the parsed value: substr(10, 10) starts
    // at the 11th character.
    list.push_back({line.keyword, line.value, rec::Text<10>(line.text.view().substr(10, 10))});
  }
  rec::close(kDisplayParameterUnit);
  // True only when the loop stopped at end of file; a line that fails to read leaves the entries
  // before it in the list and gives false.
  return status.end_of_file();
}

}  // namespace

Next list_display(Session& session) {
  // Each DISPLAY listing rereads the file, so the list matches the file as it is at that moment.
  if (!read_display_list(session.display)) {
    rec::message("FOR004.DAT (Display data) not found.");
    rec::stop();
  }
  TableFrame frame(session, kDisplayTable);
  frame.heading();
  for (const DisplayEntry& e : session.display) {
    rec::write(frame.out(), "(A10,F10.2)", e.keyword, e.value);
  }
  frame.end();
  return Next::kKeywordField;
}

}  // namespace tables
