#include "listers/sigmaview/dialogue.h"

#include <span>
#include <string_view>

#include "common/record.h"
#include "listers/sigmaview/element_block.h"
#include "listers/sigmaview/sigma_table.h"
#include "plotfiles/element_selection.h"
#include "plotfiles/plot_label_file.h"

namespace sigmaview {
namespace {

// SIGMA.DAT receives every element shown once the user asked for it, and
// goes to the printer at the end.
constexpr int kReportUnit = 7;
constexpr std::string_view kReportFileName = "SIGMA.DAT";
constexpr std::string_view kPrintReport = "./print text SIGMA.DAT";

struct Viewer {
  SigmaTable table;
  Reference ref;
  int current = 0;  // the element shown last; 0 before the first
  bool report = false;
};

void show(Viewer& v, int i) {
  v.current = i;
  write_element_block(rec::kStdOutUnit, v.table, v.ref, i);
  if (v.report) write_element_block(kReportUnit, v.table, v.ref, i);
}

// The listed elements of the table.
std::span<const plotfiles::ElementColumns> listed(const Viewer& v) {
  return std::span(v.table.slots).first(static_cast<std::size_t>(v.table.INDMAX));
}

void help(const Viewer& v) {
  rec::message("Legal inputs are:");
  rec::message("z-coordinate in meters or desired label at which the Sigma- and");
  rec::message("R-matrices have to be shown.  Enter <CR> or -1<CR> for showing");
  rec::message("the matrices of the next or of the previous element respectively");
  rec::message("P<CR> produces a laser-output of all subsequent shown matrices.");
  rec::message("Enter HALT or QUIT to exit the program.");
  rec::message("In case the input is illegal, the following message appears:");
  plotfiles::write_illegal_input(listed(v));
}

// A whole number typed is a z (blank: next, negative: previous); other text
// is a label, compared on its first four characters.
void select(Viewer& v, const rec::Text<20>& answer) {
  const int i = plotfiles::select_element(answer, "(F20.0)", v.current, listed(v));
  if (i == 0) {
    plotfiles::write_illegal_input(listed(v));
  } else {
    show(v, i);
  }
}

// The report title is the plot title, line 2 of FOR009.DAT.
void report_on(Viewer& v) {
  constexpr int unit = plotfiles::kPlotLabelUnit;
  rec::open(unit, plotfiles::kPlotLabelFileName, rec::OpenStatus::kOld);
  rec::Text<80> title;
  if (!rec::read(unit, "(A79)", rec::kErrAlt, title).ok()) {
    rec::write(rec::kStdOutUnit, "(' Run Kelvarion first.')");
    rec::stop();
  }
  rec::read(unit, "(A79)", title);
  rec::close(unit);
  v.report = true;
  rec::open(kReportUnit, kReportFileName, rec::OpenStatus::kUnknown);
  rec::write(kReportUnit, "(/,1X,A79,/,/,/)", title);
  rec::message("SIGMA.DAT data_file for laser printer generated.");
}

[[noreturn]] void finish(const Viewer& v) {
  if (v.report) {
    rec::close(kReportUnit);
    rec::shell(kPrintReport);
  }
  rec::stop();
}

}  // namespace

void run() {
  Viewer v;
  v.table = read_sigma_table();
  v.ref = reference_values(v.table);
  for (;;) {
    rec::write(rec::kStdOutUnit, "(/,' Input or HELP<CR> ',$)");
    rec::Text<20> answer;
    if (!rec::read(rec::kStdInUnit, "(A20)", rec::kEndAlt, answer).ok()) finish(v);
    if (answer == "P" || answer == "p") {
      report_on(v);
    } else if (answer == "HELP" || answer == "help" ||
               ((answer[0] == 'H' || answer[0] == 'h') && answer[1] == ' ')) {
      help(v);
    } else if (answer == "HALT" || answer == "QUIT" || answer == "halt" || answer == "quit") {
      finish(v);
    } else {
      select(v, answer);
    }
  }
}

}  // namespace sigmaview
