// sigmaview: beam centre, sigma-matrix parameters, phase advances and the
// first-order transfer matrix at one element of the current run at a time,
// picked by z, by label, or as the next or previous element.  On request every
// element shown is also written to SIGMA.DAT, which is printed at the end.
#include <span>
#include <string_view>

#include "common/record.h"
#include "listers/sigmaview/sigma_table.h"
#include "plotfiles/element_selection.h"
#include "plotfiles/plot_label_file.h"

namespace {

constexpr int kReportUnit = 7;

struct Viewer {
  sigmaview::SigmaTable table;
  sigmaview::Reference ref;
  int current = 0;  // the element shown last; 0 before the first
  bool report = false;
};

void write_block(int unit, const Viewer& v, int i) {
  const plotfiles::ElementColumns& e = v.table.element(i);
  const plotfiles::ElementColumns& start = v.table.element(1);
  const float phase_x =
      sigmaview::phase_advance(e.SX, e.CX, start.XMAX, e.XMAX, v.ref.eps_x, v.ref.alpha_x);
  const float phase_y =
      sigmaview::phase_advance(e.SY, e.CY, start.YMAX, e.YMAX, v.ref.eps_y, v.ref.alpha_y);
  const rec::Text<2>& dim2 = v.table.DIM2;
  rec::write(unit,
             "(/,' ',A10,'  z =',F7.3,1X,A2,5X,A4,/,' *SIGMA*',/,'  Zentren :   ',2(F10.3,1X,A2,"
             "F10.3,' mrad'),/,'  horz. Par. :',F10.3,1X,A2,F10.3,' mrad',F10.3,F11.1,' deg "
             "(Ph.a.)',/,'  vert. Par. :',F10.3,1X,A2,F10.3,' mrad',F10.3,F11.1,' deg (Ph.a.)',/,"
             "' *TRANSFORM 1*',/,'     horz:                                    vert:',/,3(F12.5),"
             "5X,3(F12.5),/,3(F12.5),5X,3(F12.5))",
             e.TITEL, e.Z, v.table.DIM1, e.LABEL, e.X0, dim2, e.X0P, e.Y0, dim2, e.Y0P, e.XMAX,
             dim2, e.PXMAX, e.R12X, phase_x, e.YMAX, dim2, e.PYMAX, e.R34, phase_y, e.CX, e.SX, e.D,
             e.CY, e.SY, e.DY, e.CPX, e.SPX, e.DP, e.CPY, e.SPY, e.DPY);
}

void show(Viewer& v, int i) {
  v.current = i;
  write_block(rec::kStdOutUnit, v, i);
  if (v.report) write_block(kReportUnit, v, i);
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
  if (rec::read(unit, "(A79)", rec::kErrAlt, title) != 0) {
    rec::write(rec::kStdOutUnit, "(' Run Kelvarion first.')");
    rec::stop();
  }
  rec::read(unit, "(A79)", rec::kNoAlt, title);
  rec::close(unit);
  v.report = true;
  rec::open(kReportUnit, "SIGMA.DAT", rec::OpenStatus::kUnknown);
  rec::write(kReportUnit, "(/,1X,A79,/,/,/)", title);
  rec::message("SIGMA.DAT data_file for laser printer generated.");
}

[[noreturn]] void finish(const Viewer& v) {
  if (v.report) {
    rec::close(kReportUnit);
    rec::shell("./print text SIGMA.DAT");
  }
  rec::stop();
}

}  // namespace

int main(int argc, char** argv) {
  rec::start(argc, argv);
  Viewer v;
  v.table = sigmaview::read_sigma_table();
  v.ref = sigmaview::reference_values(v.table);
  for (;;) {
    rec::write(rec::kStdOutUnit, "(/,' Input or HELP<CR> ',$)");
    rec::Text<20> answer;
    if (rec::read(rec::kStdInUnit, "(A20)", rec::kEndAlt, answer) != 0) finish(v);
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
