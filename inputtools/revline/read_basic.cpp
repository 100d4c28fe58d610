/*
 * Reads FOR001.DAT up to its SENTINEL card into normalised lines. It also provides give_up, the
 * way out that every failing step of the reversal takes before anything is written.
 */
#include "common/record.h"
#include "inputtools/card_store.h"
#include "inputtools/revline/steps.h"

namespace revline {

using inputtools::columns_are;

void give_up(std::string_view layout) {
  rec::write(rec::kStdOutUnit, layout);
  rec::exit_program(0);
}

CardLines read_basic_sequence() {
  constexpr std::string_view kNotFound = "(' Beamline Input_file (FOR001.DAT) not found.')";
  if (!rec::open(plotfiles::kInputCardUnit, plotfiles::kInputCardFileName, rec::OpenStatus::kOld,
                 rec::Form::kFormatted, rec::Access::kSequential, rec::kErrAlt)
           .ok()) {
    give_up(kNotFound);
  }
  CardLines lines;
  bool slits = false;
  for (;;) {
    Card input;
    const rec::IoStatus status =
        rec::read(plotfiles::kInputCardUnit, "(A80)", rec::kErrEndAlt, input);
    if (status.error()) give_up(kNotFound);
    if (status.end_of_file()) give_up("(' No SENTINEL card found.')");
    const auto j = input.view().find_first_not_of(' ');
    // Blank cards, and cards whose first non-blank character lies in column 11 or later, are
    // skipped.
    if (j == std::string_view::npos || j >= 10) continue;
    // Column 80 of the input is not kept.
    Card card;
    // A blank, then the characters from index j up to index 78. For example, j = 4 takes columns 5
    // to 79 into columns 2 to 76.
    rec::text_join(card.span(), {" ", input.view().substr(j, inputtools::kCardWidth - 1 - j)});
    // The flag is set before the SENTINEL and skip tests, so the "16. 14." card is kept and every
    // type-6 card after it is kept as well.
    if (columns_are(card, 2, "16. 14.") || columns_are(card, 2, "16.0 14.")) slits = true;
    if (columns_are(card, 2, "SENTINEL")) break;
    if (columns_are(card, 2, "8.") || (columns_are(card, 2, "6.") && !slits)) continue;
    // The check comes before the push, so the list never exceeds kMaxLines cards.
    if (lines.size() == inputtools::kMaxLines) {
      give_up("(' Beamline too long (more than 1000 cards): FOR001.DAT not modified.')");
    }
    lines.push_back(card);
  }
  return lines;
}

}  // namespace revline
