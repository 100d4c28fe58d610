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

// Answers one list of the dialogue: the prompt before every answer, each
// answer read by `layout` and handed to `take`, up to a blank one.  Past the
// limit the rest of the list is read and dropped, so that none of it is
// taken as a code at the next prompt.
template <class Answer, class Take>
void read_list(std::string_view prompt, std::string_view layout, std::string_view full, Take take) {
  for (std::size_t count = 0;; ++count) {
    rec::write(rec::kStdOutUnit, prompt);
    Answer answer;
    rec::read(rec::kStdInUnit, layout, answer);
    if (answer.is_blank()) return;
    if (count == kMaxEntries) {
      rec::write(rec::kStdOutUnit, full);
      while (!answer.is_blank()) rec::read(rec::kStdInUnit, layout, answer);
      return;
    }
    take(answer);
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
    read_list<Label>(
        kLabelPrompts[static_cast<std::size_t>(k - 1)], "(A4)",
        "(' More than 20 labels: the rest up to the empty line is dropped.')",
        [&](const Label& label) { cards.emplace_back(inputtools::fillin(k, label).view()); });
  }
  read_list<Card>(kArbitraryLinePrompt, "(A80)",
                  "(' More than 20 lines: the rest up to the empty line is dropped.')",
                  [&](const Card& card) { cards.push_back(card); });
  cards.emplace_back(" SENTINEL");
  if (!inputtools::insert_sequence(store, nr, cards)) {
    rec::write(rec::kStdOutUnit, "(' Input_file full (1000 lines): no sequence inserted.')");
    return Next::kShortPrompt;
  }
  Lister(store).whole(nr + 1);
  return Next::kFullPrompt;
}

}  // namespace fitedit
