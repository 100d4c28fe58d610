#include "listers/tables/program.h"

#include <string_view>

#include "listers/tables/frame.h"
#include "listers/tables/screen.h"
#include "plotfiles/plot_label_file.h"

namespace tables {

void read_plot_title(Session& session) {
  using plotfiles::kPlotLabelUnit;
  // The header line and the title, each read as the title's 79 characters.
  constexpr std::string_view kTitleLayout = "(A79)";
  // An empty file is not a missing run: its end is fatal.
  if (!rec::open(kPlotLabelUnit, plotfiles::kPlotLabelFileName, rec::OpenStatus::kOld,
                 rec::Form::kFormatted, rec::Access::kSequential, rec::kErrAlt)
           .ok() ||
      !rec::read(kPlotLabelUnit, kTitleLayout, rec::kErrAlt, session.title).ok()) {
    rec::message("You have to run Kelvarion first.");
    rec::stop();
  }
  rec::read(kPlotLabelUnit, kTitleLayout, session.title);
  session.title_length = static_cast<int>(session.title.trimmed().size());
}

void open_print_file(Session& session) {
  rec::open(kReportUnit, kPrintFileName, rec::OpenStatus::kUnknown);
  rec::rewind(kReportUnit);
  write_title_block(session);
  session.output = kReportUnit;
}

void print_output_file() {
  rec::close(kReportUnit);
  rec::shell(kPrintCommand);
}

void exit_sequence(Session& session) {
  write_exit_record();
  if (session.mode == OutputMode::kPrint) print_output_file();
  rec::stop();
}

}  // namespace tables
