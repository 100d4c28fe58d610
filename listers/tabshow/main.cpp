// tabshow: lists the one result table named by its first argument, then
// offers to print it or to store it in the table's data file.
#include "common/record.h"
#include "listers/tables/keywords.h"
#include "listers/tables/program.h"
#include "listers/tables/screen.h"
#include "listers/tables/tables.h"

namespace {

using tables::Keyword;
using tables::Next;
using tables::OutputMode;
using tables::Session;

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
  if (!rec::read(rec::kStdInUnit, "(A)", rec::kErrEndAlt, answer).ok()) return false;
  tables::toupper(answer.span());
  if (answer[0] == 'P') {
    session.mode = OutputMode::kPrint;
    rec::message("requested kelvarion data will be queued for printing");
    tables::open_print_file(session);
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
    } else if (tables::list_table(session, matched) == Next::kExit) {
      tables::exit_sequence(session);
    }
    close_table(session);
  } while (ask_print_or_file(session));
  rec::stop();
}
