/*
 * Carries out the fitedit codes on the card store. Sequence numbers typed by the user count from
 * 1, the basic sequence; fit sequences run from 2 to nseq-1, and the end sequence is never
 * addressed. Line numbers are counted within a sequence and turned into store lines by store_line.
 * A rejected number writes a message and returns the short prompt, while actions that list their
 * result return the full prompt.
 */
#include "inputtools/fitedit/commands.h"

#include <cstdint>
#include <cstdlib>

#include "common/record.h"
#include "inputtools/fitedit/check.h"
#include "inputtools/fitedit/listing.h"

namespace fitedit {
namespace {

using inputtools::Card;
using inputtools::CardStore;

Next not_allowed(std::int32_t nr) {
  rec::write(rec::kStdOutUnit, "(' Sequence #',I3,' not allowed')", nr);
  return Next::kShortPrompt;
}

Next line_not_allowed(std::int32_t line) {
  rec::write(rec::kStdOutUnit, "(' Line #',I3,' not allowed')", line);
  return Next::kShortPrompt;
}

bool is_fit_sequence(const CardStore& store, std::int32_t k) {
  return k >= 2 && k <= store.nseq() - 1;
}

// Line `line` of sequence k counted within the sequence, as a store line.
int store_line(const CardStore& store, int k, int line) {
  return store.first[static_cast<std::size_t>(k - 1)] + line - 1;
}

// "NR,-MR" and "NR,-MR:LR": removes lines MR to LR of sequence nr, one after
// the other at the same place; never the SENTINEL card.
Next delete_lines(CardStore& store, std::int32_t nr, std::int32_t mr, std::int32_t lr) {
  const std::int32_t line = std::abs(mr);
  const std::int32_t count = lr == 0 ? 1 : std::abs(lr) - line + 1;
  for (std::int32_t i = 0; i < count; ++i) {
    // Checked on each pass against the shrinking length, excluding the SENTINEL card. Lines
    // removed before a failed check stay removed.
    if (line < 1 || line > store.length(nr) - 1) return line_not_allowed(line);
    inputtools::erase_line(store, nr, store_line(store, nr, line));
  }
  list_window(store, nr, line - 1, line - 1);
  return Next::kFullPrompt;
}

// "NR,MR": inserts typed lines after line MR of sequence nr until a blank one.
Next insert_lines(CardStore& store, std::int32_t nr, std::int32_t mr) {
  if (mr > store.length(nr) - 1) return line_not_allowed(mr);
  std::int32_t after = mr;
  for (;;) {
    rec::write(rec::kStdOutUnit, kArbitraryLinePrompt);
    Card card;
    rec::read(rec::kStdInUnit, "(A80)", card);
    if (card.is_blank()) break;
    // Each card goes after the previous one, so the typed order is kept. When the store is full,
    // the cards already inserted stay.
    if (!inputtools::insert_lines(store, nr, store_line(store, nr, after), {&card, 1})) {
      rec::write(rec::kStdOutUnit, "(' Input_file full (1000 lines): line not inserted.')");
      return Next::kShortPrompt;
    }
    ++after;
  }
  list_window(store, nr, after, mr);
  return Next::kFullPrompt;
}

}  // namespace

void write_help() {
  rec::message(" Input codes are:");
  rec::message(" Entering:  1         Insert first fit_sequence if none", " found yet");
  rec::message("            NR        Insert new sequence after sequence", " number NR");
  rec::message("            NR,MR     Insert lines in sequence NR after line MR");
  rec::message("           -NR        Delete sequence number NR");
  rec::message("            NR,-MR    Delete line MR in sequence NR");
  rec::message("            NR,-MR:LR Delete lines MR through LR in sequence NR");
  rec::message("            DK        Deactivate Sequence K (Indicator = -9)");
  rec::message("            AK        Activate Sequence K (Indicator = -1)");
  rec::message("            P         Print all fit_sequences on screen");
  rec::message("            PK        Print sequence K on screen");
  rec::message("            PK,L      Print window of sequence K,", " line L centred");
  rec::message("            S         Print number of sequences on screen");
  rec::message("            <CR>      Exit, write new FOR001.DAT");
}

void status_display(const CardStore& store) {
  if (store.nseq() > 2) {
    // The count written leaves out the end sequence, so it covers the basic sequence plus the fit
    // sequences.
    rec::write(rec::kStdOutUnit, "(' Input_file contains',I3,' sequences.')",
               static_cast<std::int32_t>(store.nseq() - 1));
  } else if (store.nseq() == 2) {
    rec::message("Input_file contains only basic sequence,");
  }
  check(store);
}

// The numbers NR, MR, LR of a code and str3int's error flag.
struct CodeNumbers {
  std::int32_t nr = 0;
  std::int32_t mr = 0;
  std::int32_t lr = 0;
  std::int32_t ierr = 0;
};

CodeNumbers numbers_of(const Code& code) {
  CodeNumbers n;
  // Gathers str3int's four outputs so that callers can unpack them by structured binding.
  str3int(code, n.nr, n.mr, n.lr, n.ierr);
  return n;
}

Next nonsense() {
  rec::write(rec::kStdOutUnit,
             "(' Input doesn't make sense, try again or',' consult HELP feature.')");
  return Next::kShortPrompt;
}

Next print_code(const CardStore& store, const Code& code) {
  const auto [nr, mr, lr, ierr] = numbers_of(code);
  if (ierr == 1) return nonsense();
  // A bare "P" is blank once its letter is cleared, which gives nr 0. All fit sequences are then
  // listed through one Lister, so the number width carries over from one sequence to the next.
  if (nr == 0) {
    Lister lister(store);
    for (int k = 2; k <= store.nseq() - 1; ++k) lister.whole(k);
  } else if (nr < 1 || nr > store.nseq() - 1) {
    return not_allowed(nr);
  } else if (mr < 1) {
    Lister(store).whole(nr);
  } else {
    list_window(store, nr, mr, mr);
  }
  return Next::kFullPrompt;
}

Next switch_code(CardStore& store, const Code& code, bool activate) {
  const auto [nr, mr, lr, ierr] = numbers_of(code);
  // Only a sequence number may follow the letter, as in "D3"; any comma part is rejected.
  if (ierr == 1 || mr != 0 || lr != 0) return nonsense();
  if (!is_fit_sequence(store, nr)) return not_allowed(nr);
  // Only an indicator line is replaced: in a sequence without one, that place
  // holds a card, a title or the SENTINEL card, which must all stay.
  if (!inputtools::has_indicator(store, nr)) {
    rec::write(rec::kStdOutUnit, "(' Sequence #',I3,' has no indicator line')", nr);
    return Next::kShortPrompt;
  }
  // The whole card is replaced, dropping anything that stood after the indicator on that line.
  store.at(inputtools::indicator_line(store, nr)) = activate ? " -1" : " -9";
  if (activate) {
    rec::write(rec::kStdOutUnit, "(' Sequence #',I3,' activated')", nr);
  } else {
    rec::write(rec::kStdOutUnit, "(' Sequence #',I3,' deactivated')", nr);
  }
  return Next::kShortPrompt;
}

Next numeric_code(CardStore& store, const Code& code) {
  const auto [nr, mr, lr, ierr] = numbers_of(code);
  if (ierr == 1) return nonsense();
  const int nseq = store.nseq();
  // Allows 1 to nseq-1 for inserting and -2 to -(nseq-1) for deleting. With nseq 5, that means
  // 1..4 and -4..-2; -1 would name the basic sequence.
  if (nr >= nseq || nr == 0 || nr == -1 || nr <= -nseq) return not_allowed(nr);
  if (nr <= -2) {
    inputtools::erase_sequence(store, -nr);
    rec::write(rec::kStdOutUnit, "(' Sequence #',I3,' deleted')", -nr);
    return Next::kShortPrompt;
  }
  // Without a comma, the code is a bare sequence number. Otherwise a negative MR deletes lines and
  // any other MR inserts them.
  if (code.view().find(',') == std::string_view::npos) return new_sequence(store, nr);
  if (mr < 0) return delete_lines(store, nr, mr, lr);
  return insert_lines(store, nr, mr);
}

}  // namespace fitedit
