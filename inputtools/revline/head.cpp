#include <string_view>

#include "inputtools/revline/card_lines.h"
#include "inputtools/revline/steps.h"

namespace revline {
namespace {

// The cards that may stand in the beam-line head after the beam card, each
// pattern starting in column 2.
constexpr std::string_view kHeadPatterns[] = {
    "1.",       "7.",       "0 ",       "12.",      "13.",     "14.",      "15.",      "17.",
    "-17",      "22.",      "16. 3.",   "16. 9.",   "16. 10.", "16. 14.",  "16. 16.",  "16. 17.",
    "16. 18.",  "16. 19.",  "16. 20.",  "16.0 3.",  "16.0 9.", "16.0 10.", "16.0 14.", "16.0 16.",
    "16.0 17.", "16.0 18.", "16.0 19.", "16.0 20.", "/",       "(",
};

bool is_head_card(const Card& card) {
  for (std::string_view pattern : kHeadPatterns) {
    if (inputtools::columns_are(card, 2, pattern)) return true;
  }
  return false;
}

}  // namespace

int head_end(const CardLines& lines) {
  bool beam_card = false;
  for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
    const Card& card = line_at(lines, n);
    if (beam_card && !is_head_card(card)) return n - 1;
    if (inputtools::columns_are(card, 2, "1.")) beam_card = true;
  }
  return 0;
}

}  // namespace revline
