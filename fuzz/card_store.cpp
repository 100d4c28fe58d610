// FOR001.DAT loaded into the card store, with fit-sequence codes applied as
// fitedit applies them.  Input: the file's bytes up to the first zero byte,
// then the lines typed at fitedit's prompts.  The typed lines are followed by
// enough empty ones to end any dialogue, so an input never runs out in the
// middle of one (which ends fitedit by design).
#include "inputtools/card_store.h"

#include <string>

#include "common/record.h"
#include "fuzz/support/fuzz_support.h"
#include "inputtools/fitedit/commands.h"
#include "inputtools/fitedit/session.h"

namespace {

// The end of a last typed line without one, then an empty line for each of
// the five lists of the new-sequence dialogue, the longest one.
constexpr std::string_view kDialogueEnds = "\n\n\n\n\n\n";

// Codes as the prompt cycle takes them, up to the empty code for which the
// "*PLOT*" marker finds room, or the end of the typed lines.
void apply_codes(inputtools::CardStore& store) {
  inputtools::remove_marker(store);
  fitedit::status_display(store);
  for (;;) {
    fitedit::Code code;
    if (!rec::read(rec::kStdInUnit, "(A12)", rec::kEndAlt, code).ok()) return;
    if (code.is_blank()) {
      if (fitedit::mark_plotted_sequence(store)) return;
    } else {
      fitedit::act(store, code);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [card_file, typed] = fuzz::split_at_zero({data, size});
  const fuzz::InWorkDir here;
  rec::rewind(rec::kStdOutUnit);
  fuzz::put_file(plotfiles::kInputCardFileName, card_file);
  inputtools::CardStore store;
  const bool loaded = inputtools::read_cards(store).empty();
  rec::close(plotfiles::kInputCardUnit);
  if (!loaded) return 0;
  std::string answers(fuzz::as_text(typed));
  answers += kDialogueEnds;
  fuzz::put_file("answers", fuzz::as_bytes(answers));
  rec::open(rec::kStdInUnit, "answers", rec::OpenStatus::kOld);
  apply_codes(store);
  rec::close(rec::kStdInUnit);
  return 0;
}
