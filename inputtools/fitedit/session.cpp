/*
 * Runs the prompt cycle. run loads the store and removes any existing marker, so that only the
 * newly placed one remains. It then reads 12-column codes and hands each to act, which picks the
 * action by its first character in either case. An empty code places the marker and, when it fits,
 * writes the file back and stops; otherwise the cycle goes on, so that lines can be removed first.
 */
#include "inputtools/fitedit/session.h"

#include "common/record.h"
#include "inputtools/card_store.h"
#include "inputtools/fitedit/check.h"
#include "inputtools/fitedit/commands.h"
#include "inputtools/write_back.h"

namespace fitedit {
namespace {

using inputtools::CardStore;

bool is_letter(char c, char upper) {
  // The lower-case letter is found at the distance 'a' - 'A' from the upper-case one.
  return c == upper || c == upper + ('a' - 'A');
}

// "S" or "s" followed only by blanks.
bool is_status_code(const Code& code) {
  return is_letter(code[0], 'S') && code.view().find_first_not_of(' ', 1) == std::string_view::npos;
}

}  // namespace

Next act(CardStore& store, Code code) {
  const char c = code[0];
  if (is_letter(c, 'H')) {
    write_help();
    return Next::kShortPrompt;
  }
  if (is_letter(c, 'P')) {
    // The letter is blanked so that str3int sees only the numbers: "P3,5" becomes " 3,5".
    code[0] = ' ';
    return print_code(store, code);
  }
  if (is_letter(c, 'D') || is_letter(c, 'A')) {
    code[0] = ' ';
    return switch_code(store, code, is_letter(c, 'A'));
  }
  if (is_status_code(code)) {
    status_display(store);
    return Next::kFullPrompt;
  }
  // Any other code, such as one starting with a digit or a minus sign, is read as numbers.
  return numeric_code(store, code);
}

bool mark_plotted_sequence(CardStore& store) {
  int k = store.nseq() - 1;
  while (k > 1 && inputtools::deactivated(store, k)) --k;
  switch (inputtools::place_marker(store, k)) {
    case inputtools::MarkerPlace::kNoRoom:
      rec::write(rec::kStdOutUnit, "(' Input_file full (1000 lines): no room for /*PLOT*/.')");
      return false;
    case inputtools::MarkerPlace::kFirstLine:
      check(store);
      break;
    case inputtools::MarkerPlace::kInsertedLine:
      break;
    case inputtools::MarkerPlace::kLeftOut:
      rec::write(rec::kStdOutUnit,
                 "(' No *PLOT* marker: the title card has no / in columns 1 to 10.')");
      break;
  }
  return true;
}

void run() {
  CardStore store;
  inputtools::load(store);
  inputtools::remove_marker(store);
  status_display(store);
  Next next = Next::kFullPrompt;
  for (;;) {
    if (next == Next::kFullPrompt && store.nseq() == 2) {
      rec::write(rec::kStdOutUnit, "(' No fit_sequence found')");
    }
    rec::write(rec::kStdOutUnit, "(' >Enter code or press HELP : ',$)");
    Code code;
    rec::read(rec::kStdInUnit, "(A12)", code);
    if (code.is_blank()) {
      if (mark_plotted_sequence(store)) {
        inputtools::write_back(store.line, inputtools::Column80Check::kOn, 0);
        rec::message("FOR001.DAT modified.");
        rec::stop();
      }
      next = Next::kShortPrompt;
    } else {
      next = act(store, code);
    }
  }
}

}  // namespace fitedit
