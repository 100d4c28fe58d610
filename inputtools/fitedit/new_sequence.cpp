#include <array>
#include <cstdint>
#include <string_view>

#include "common/record.h"
#include "inputtools/fitedit/commands.h"
#include "inputtools/fitedit/listing.h"
#include "inputtools/label_card.h"

namespace fitedit {
namespace {

using inputtools::Card;
using inputtools::CardLines;
using inputtools::Label;

// Labels per list and arbitrary lines that one new sequence takes.
constexpr std::size_t kMaxEntries = 20;

constexpr std::array<std::string_view, 4> kLabelPrompts = {
    "('  Enter Label of Fit to be activated:    ',$)",
    "('  Enter Label of Fit to be deactivated:  ',$)",
    "('  Enter Label of Quad to be activated:   ',$)",
    "('  Enter Label of Quad to be deactivated: ',$)",
};

// Reads labels up to a blank one and appends their cards with header k;
// false when the list would hold more than its limit.
bool read_label_cards(std::int32_t k, CardLines& cards) {
  rec::write(rec::kStdOutUnit, kLabelPrompts[static_cast<std::size_t>(k - 1)]);
  for (std::size_t count = 0;; ++count) {
    Label label;
    rec::read(rec::kStdInUnit, "(A4)", rec::kNoAlt, label);
    if (label.is_blank()) return true;
    if (count == kMaxEntries) {
      rec::write(rec::kStdOutUnit, "(' More than 20 labels: no sequence inserted.')");
      return false;
    }
    cards.emplace_back(inputtools::fillin(k, label).view());
  }
}

// Reads lines up to a blank one and appends them; false when there would be
// more than the limit.
bool read_arbitrary_lines(CardLines& cards) {
  rec::write(rec::kStdOutUnit, "('  Enter entire arbitrary line:           ',$)");
  for (std::size_t count = 0;; ++count) {
    Card card;
    rec::read(rec::kStdInUnit, "(A80)", rec::kNoAlt, card);
    if (card.is_blank()) return true;
    if (count == kMaxEntries) {
      rec::write(rec::kStdOutUnit, "(' More than 20 lines: no sequence inserted.')");
      return false;
    }
    cards.push_back(card);
  }
}

}  // namespace

Next new_sequence(inputtools::CardStore& store, int nr) {
  if (store.nseq() >= inputtools::kMaxSequences) {
    rec::write(rec::kStdOutUnit, "(' Input_file holds 19 sequences: no sequence inserted.')");
    return Next::kShortPrompt;
  }
  CardLines cards{Card(" -1")};
  for (std::int32_t k = 1; k <= 4; ++k) {
    if (!read_label_cards(k, cards)) return Next::kShortPrompt;
  }
  if (!read_arbitrary_lines(cards)) return Next::kShortPrompt;
  cards.emplace_back(" SENTINEL");
  if (!inputtools::insert_sequence(store, nr, cards)) {
    rec::write(rec::kStdOutUnit, "(' Input_file full (1000 lines): no sequence inserted.')");
    return Next::kShortPrompt;
  }
  Lister(store).whole(nr + 1);
  return Next::kFullPrompt;
}

}  // namespace fitedit
