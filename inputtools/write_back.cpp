/*
 * Writes the cards back to FOR001.DAT as one formatted record each, all inside the record
 * library's file rewrite, with an optional column-80 check.
 */
#include "inputtools/write_back.h"

#include <string>

#include "common/record.h"
#include "inputtools/card_store.h"

namespace inputtools {
namespace {

void write_card(Card& card, Column80Check check) {
  if (check == Column80Check::kOn && column_char(card, kCardWidth) != ' ' &&
      column_char(card, kCardWidth) != '/') {
    // Index kCardWidth - 1 is column 80.
    card[kCardWidth - 1] = '/';
    rec::write(rec::kStdOutUnit, "(' Caution, title_card truncated.')");
  }
  const std::string width = std::to_string(card_width(card));
  // A card whose column 1 is not blank gets a leading blank through 1X, and the A width of
  // card_width limits the output to that many characters.
  const std::string layout = (card[0] == ' ' ? "(A" : "(1X,A") + width + ")";
  rec::write(plotfiles::kInputCardUnit, layout, card);
}

}  // namespace

void write_back(std::span<Card> lines, Column80Check check, int sentinel_cards) {
  const auto write = [&] {
    for (Card& card : lines) write_card(card, check);
    for (int i = 0; i < sentinel_cards; ++i) rec::write(plotfiles::kInputCardUnit, "(' SENTINEL')");
  };
  // All writes run inside the callback, so they reach only the rewritten file.
  if (const rec::IoStatus status = rec::rewrite_file(
          plotfiles::kInputCardFileName, plotfiles::kInputCardUnit, write, rec::kErrAlt);
      !status.ok()) {
    rec::message_to(rec::kStdErrUnit, "FOR001.DAT not rewritten: ", rec::status_text(status));
    rec::exit_program(1);
  }
}

}  // namespace inputtools
