// tabshow: lists the one result table named by its first argument, then
// offers to print it or to store it in the table's data file.
#include "common/record.h"
#include "listers/tables/frame.h"
#include "listers/tables/keywords.h"
#include "listers/tables/program.h"
#include "listers/tables/screen.h"
#include "listers/tables/tables.h"

namespace {

using tables::Keyword;
using tables::Next;
using tables::OutputMode;
using tables::Session;

// The table of a keyword, without paging, question or editor.
Next list_table(Session& session, Keyword keyword) {
  switch (keyword) {
    case Keyword::kBeam:
      return tables::list_beam(session);
    case Keyword::kQuads:
      tables::scan_quads(session, true);
      return Next::kKeywordField;
    case Keyword::kQdac:
    case Keyword::kQamp:
      tables::scan_quads(session, false);
      if (session.dac.count == 0) return Next::kKeywordField;
      return tables::list_dac_table(session, keyword);
    case Keyword::kBends:
      return tables::list_bends(session);
    case Keyword::kBeamline:
      return tables::list_beamline(session);
    case Keyword::kFits:
      return tables::list_fits(session);
    case Keyword::kDisplay:
      return tables::list_display(session);
    case Keyword::kShifts:
      return tables::list_shifts(session);
    case Keyword::kCoor:
      return tables::list_coor(session);
    default:
      return Next::kKeywordField;
  }
}

// Ends the listing: a print file goes to the printer, a data file is closed.
void close_table(Session& session) {
  if (session.mode == OutputMode::kPrint) {
    tables::print_output_file();
  } else if (session.mode == OutputMode::kFile) {
    rec::close(tables::kReportUnit);
  }
  session.mode = OutputMode::kScreen;
  session.output = rec::kStdOutUnit;
}

// The answer after the table: true to list it again in the mode chosen.
bool ask_print_or_file(Session& session) {
  rec::write(rec::kStdOutUnit, "('P(rint), F(ile) or Enter for exit ',$)");
  rec::Text<20> answer;
  if (rec::read(rec::kStdInUnit, "(A)", rec::kErrEndAlt, answer) != 0) return false;
  tables::toupper(answer.span());
  if (answer[0] == 'P') {
    session.mode = OutputMode::kPrint;
    rec::message("requested kelvarion data will be queued for printing");
    rec::open(tables::kReportUnit, "OUTPUT.DAT", rec::OpenStatus::kUnknown);
    rec::rewind(tables::kReportUnit);
    tables::write_title_block(session);
    session.output = tables::kReportUnit;
    return true;
  }
  if (answer[0] == 'F') {
    session.mode = OutputMode::kFile;
    rec::message("requested kelvarion data will be stored");
    session.output = tables::kReportUnit;
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  rec::start(argc, argv);
  Session session;
  session.program = tables::Program::kTabshow;
  tables::read_plot_title(session);
  rec::write(rec::kStdOutUnit, "(A)", session.title_text());
  rec::message(" ");
  rec::Text<10> keyword;
  rec::arg(1, keyword);
  do {
    tables::toupper(keyword.span());
    const Keyword matched = tables::match_keyword(keyword, false);
    if (matched == Keyword::kBlank) tables::exit_sequence(session);
    if (matched == Keyword::kNoMatch) {
      tables::write_no_match();
    } else if (list_table(session, matched) == Next::kExit) {
      tables::exit_sequence(session);
    }
    close_table(session);
  } while (ask_print_or_file(session));
  rec::stop();
}
