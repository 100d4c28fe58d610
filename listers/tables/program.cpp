#include "listers/tables/program.h"

#include "listers/tables/screen.h"
#include "plotfiles/plot_label_file.h"

namespace tables {

void read_plot_title(Session& session) {
  using plotfiles::kPlotLabelUnit;
  rec::Text<90> line;
  // An empty file is not a missing run: its end is fatal.
  if (rec::open(kPlotLabelUnit, plotfiles::kPlotLabelFileName, rec::OpenStatus::kOld,
                rec::Form::kFormatted, rec::Access::kSequential, rec::kErrAlt) != 0 ||
      plotfiles::read_plot_text_line(kPlotLabelUnit, rec::kErrAlt, line) != 0) {
    rec::message("You have to run Kelvarion first.");
    rec::stop();
  }
  plotfiles::read_plot_text_line(kPlotLabelUnit, rec::kNoAlt, line);
  session.title = line.view();
  session.title_length = static_cast<int>(session.title.trimmed().size());
}

void print_output_file() {
  rec::close(kReportUnit);
  rec::shell("./print text OUTPUT.DAT");
}

void exit_sequence(Session& session) {
  write_exit_record();
  if (session.mode == OutputMode::kPrint) print_output_file();
  rec::stop();
}

}  // namespace tables
