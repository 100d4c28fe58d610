/*
 * Switches tablist's output mode and output unit. Leaving print mode first prints what OUTPUT.DAT
 * collected, so end_print_mode must run before session.mode is overwritten.
 */
#include "listers/tablist/modes.h"

#include "listers/tables/program.h"
#include "listers/tables/screen.h"

namespace tablist {
namespace {

using tables::OutputMode;

// Leaving print mode prints what OUTPUT.DAT has collected.
void end_print_mode(tables::Session& session) {
  if (session.mode == OutputMode::kPrint) tables::print_output_file();
}

}  // namespace

void choose_print_mode(tables::Session& session) {
  // Choosing print mode does not print the file first. open_print_file is called on every choice.
  session.mode = OutputMode::kPrint;
  tables::write_mode_switch();
  rec::message("requested kelvarion data will be queued for printing");
  tables::open_print_file(session);
}

void choose_screen_mode(tables::Session& session) {
  end_print_mode(session);
  session.mode = OutputMode::kScreen;
  tables::write_mode_switch();
  rec::message("requested kelvarion data will appear on this screen.");
  // Screen mode sends tables to standard output, file mode to the report unit.
  session.output = rec::kStdOutUnit;
}

void choose_file_mode(tables::Session& session) {
  end_print_mode(session);
  session.mode = OutputMode::kFile;
  tables::write_mode_switch();
  rec::message("requested kelvarion data will appear as a data_file.");
  session.output = tables::kReportUnit;
}

}  // namespace tablist
