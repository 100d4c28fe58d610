// tablist: the interactive lister of the run's result tables on a VT100
// terminal, with the display-parameter editor.
#include "common/record.h"
#include "listers/tables/keywords.h"
#include "listers/tables/program.h"
#include "listers/tables/screen.h"
#include "listers/tables/tables.h"
#include "listers/tablist/dac_amp_question.h"
#include "listers/tablist/display_editor.h"
#include "listers/tablist/modes.h"

namespace {

using tables::Keyword;
using tables::Next;
using tables::Session;

// One typed keyword: a table, a mode, the end or no match.  After its
// table, QUADS asks for the DAC list and DISPLAY on the screen opens the
// editor.
Next run_keyword(Session& session, Keyword keyword) {
  switch (keyword) {
    case Keyword::kBlank:
      return Next::kExit;
    case Keyword::kNoMatch:
      tables::write_no_match();
      return Next::kKeywordField;
    case Keyword::kPrint:
      tablist::choose_print_mode(session);
      return Next::kKeywordField;
    case Keyword::kScreen:
      tablist::choose_screen_mode(session);
      return Next::kKeywordField;
    case Keyword::kFile:
      tablist::choose_file_mode(session);
      return Next::kKeywordField;
    default:
      break;
  }
  const Next next = tables::list_table(session, keyword);
  if (keyword == Keyword::kQuads && session.dac.count != 0) return tablist::ask_dac_or_amp(session);
  if (keyword == Keyword::kDisplay && session.screen_mode()) return tablist::edit_display(session);
  return next;
}

}  // namespace

int main(int argc, char** argv) {
  rec::start(argc, argv);
  Session session;
  session.program = tables::Program::kTablist;
  tables::read_plot_title(session);
  tables::write_screen_setup();
  bool full_prompt = true;
  for (;;) {
    if (full_prompt) {
      tables::write_title_row(session.title_text());
      tables::write_keyword_prompt();
    }
    tables::write_keyword_field();
    rec::Text<10> keyword;
    if (!tables::read_keyword(keyword)) tables::exit_sequence(session);
    tables::toupper(keyword.span());
    const Next next = run_keyword(session, tables::match_keyword(keyword, true));
    if (next == Next::kExit) tables::exit_sequence(session);
    full_prompt = next == Next::kFullPrompt;
  }
}
