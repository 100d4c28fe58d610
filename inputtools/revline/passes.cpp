#include <array>

#include "inputtools/revline/card_edits.h"
#include "inputtools/revline/card_lines.h"
#include "inputtools/revline/steps.h"

namespace revline {
namespace {

using inputtools::columns_are;

// Blanks a rotation card that a former reversal wrote; true when it did.
bool blank_rotation(Card& card) {
  if (!columns_are(card, 6, "180.") && !columns_are(card, 6, "-180.")) return false;
  card = "";
  return true;
}

// The saved bend-parameter cards, in the order they are inserted.
constexpr std::array<int, 5> kSlotOrder = {5, 7, 8, 12, 13};

struct ParameterSlots {
  std::array<Card, 16> card;
  std::array<bool, 16> set{};

  // Takes the card into its slot; false when it is no bend-parameter card.
  bool take(const Card& line) {
    int slot = 0;
    Card saved = line;
    if (columns_are(line, 6, "5.")) {
      slot = 5;
    } else if (columns_are(line, 6, "7.")) {
      slot = 7;
    } else if (columns_are(line, 6, "8.")) {
      slot = 8;
    } else if (columns_are(line, 6, "12.")) {
      // The reversed bend sees the parameters 12 and 13 exchanged.
      slot = 12;
      saved[6] = '3';
    } else if (columns_are(line, 6, "13.")) {
      slot = 13;
      saved[6] = '2';
    } else {
      return false;
    }
    card[static_cast<std::size_t>(slot)] = saved;
    set[static_cast<std::size_t>(slot)] = true;
    return true;
  }
};

// One step of the bend pass on line q with the carry c; true when it
// changed the lines.
bool bend_step(CardLines& lines, int q, int& c) {
  const std::string_view t0 = code_field(lines, q);
  const std::string_view t1 = code_field(lines, q + 1);
  const std::string_view t2 = code_field(lines, q + 2);
  if (begins(t0, "2.") && t1 == "20.") return blank_rotation(line_at(lines, q + 1));
  if (t0 == "20." && begins(t1, "2.")) return blank_rotation(line_at(lines, q));
  if (t0 != "20." && begins(t1, "2.") && begins(t2, "4.")) {
    insert_after(lines, q, " 20. 180.0 ;");
    c = 1;
    return true;
  }
  if (begins(t0, "4.") && begins(t1, "2.") && t2 != "20.") {
    insert_after(lines, q + 1, " 20. -180.0 ;");
    c = 1;
    return true;
  }
  c = 0;
  return false;
}

}  // namespace

void clean_up(CardLines& lines, int h) {
  for (int n = h + 1; n <= static_cast<int>(lines.size()); ++n) {
    Card& card = line_at(lines, n);
    if (columns_are(card, 2, "13.") || columns_are(card, 2, "1.")) {
      card = "";
    } else if (columns_are(card, 2, "7.")) {
      chsign(card, 2);
      chsign(card, 4);
    }
  }
}

void bend_pass(CardLines& lines, int h) {
  const int steps = static_cast<int>(lines.size()) - h + 50;
  int p = h + 1;
  int c = 0;
  for (int step = 0;; ++step, ++p) {
    const int q = p + c;
    // No rule acts on the last line or beyond it.
    if (step >= steps && q >= static_cast<int>(lines.size())) return;
    // The pass has a fixed number of steps; a step beyond them that would
    // still change a card means the rest of the line stays unreversed.
    if (bend_step(lines, q, c) && step >= steps) {
      give_up("(' Too many bend groups to reverse: FOR001.DAT not modified.')");
    }
  }
}

void parameter_pass(CardLines& lines, int h) {
  const int steps = static_cast<int>(lines.size()) - h + 50;
  ParameterSlots slots;
  int p = h + 1;
  int s = 0;
  for (int step = 0; step < steps; ++step, ++p) {
    const int q = p + s;
    const std::string_view t0 = code_field(lines, q);
    const std::string_view t1 = code_field(lines, q + 1);
    const std::string_view t2 = code_field(lines, q + 2);
    if (t0 == "16.") {
      if (slots.take(line_at(lines, q))) line_at(lines, q) = "";
    } else if (begins(t0, "4.") && begins(t1, "2.")) {
      // Behind the closing rotation card when there is one.
      const int skip = t2 == "20." ? 2 : 1;
      int after = q + skip;
      for (int slot : kSlotOrder) {
        if (!slots.set[static_cast<std::size_t>(slot)]) continue;
        insert_after(lines, after++, slots.card[static_cast<std::size_t>(slot)]);
      }
      s += after - q;
    }
  }
}

}  // namespace revline
