// The card store of the input card file FOR001.DAT with its sequence pointer
// table.
//
// The file is a row of sequences, each ending with its SENTINEL card: the
// basic sequence (title card, beam and beam-line cards), the fit sequences,
// and the end sequence that holds only the last SENTINEL card.  Sequence k
// (from 1) runs from first[k-1] to end[k-1]; the first line of sequence k+1
// is the end line of sequence k plus one.  Lines after the last SENTINEL card
// are never written back and are not kept.
#pragma once

#include <span>
#include <string_view>

#include "inputtools/card.h"
#include "plotfiles/input_card_file.h"

namespace inputtools {

// The sequence pointer table holds at most this many sequences, the end
// sequence included.
constexpr int kMaxSequences = 20;

struct CardStore {
  CardLines line;          // line[0] is line 1 of the file
  std::vector<int> first;  // first line of sequence k at first[k-1]
  std::vector<int> end;    // its end line (the SENTINEL card)

  int nseq() const { return static_cast<int>(first.size()); }
  int lines_in_use() const { return end.empty() ? 0 : end.back(); }
  Card& at(int line_number) { return line[static_cast<std::size_t>(line_number - 1)]; }
  const Card& at(int line_number) const { return line[static_cast<std::size_t>(line_number - 1)]; }
  // Lines of sequence k, counted within the sequence (its SENTINEL included).
  int length(int k) const { return end[k - 1] - first[k - 1] + 1; }
};

// Fills the store from FOR001.DAT, read through kCardUnit, which stays
// connected.  For a missing, empty or unusable file the layout of the message
// that says so; an empty view when the store is filled.
std::string_view read_cards(CardStore& store);

// Fills the store, or ends the program with read_cards' message (the file is
// left as it is).
void load(CardStore& store);

// The line number where the indicator line (" -1" or " -9") of sequence k
// belongs: the line after its title line, or its first line.  A title line
// holds "/" in columns 1 to 10 and, unless it is the title card, is no card
// of fields (whose label stands between slashes too).
int indicator_line(const CardStore& store, int k);

// True when sequence k holds an indicator line there, before its SENTINEL
// card.
bool has_indicator(const CardStore& store, int k);

// True when "-9" starts in one of the columns 1 to 10 of the indicator line.
bool deactivated(const CardStore& store, int k);

// Removes the first "*PLOT*" marker that starts in columns 1 to 10 of the
// first line of a sequence.
void remove_marker(CardStore& store);

enum class MarkerPlace { kFirstLine, kInsertedLine, kNoRoom, kLeftOut };

// Writes the "*PLOT*" marker after the first "/" in columns 1 to 10 of the
// title line of sequence k, or inserts the line " /*PLOT*/" in front of a
// sequence without one (kNoRoom, and nothing changed, when the store is
// full).  Nothing goes in front of the title card, which must stay line 1:
// without "/" in its columns 1 to 10 the basic sequence gets no marker
// (kLeftOut).
MarkerPlace place_marker(CardStore& store, int k);

// Inserts cards after line `after` (0: in front of line 1) into sequence k;
// false, and nothing changed, when the store would exceed its lines.
bool insert_lines(CardStore& store, int k, int after, std::span<const Card> cards);

// Removes line `line_number` of the store, which lies in sequence k.
void erase_line(CardStore& store, int k, int line_number);

// Removes sequence k with all its lines.
void erase_sequence(CardStore& store, int k);

// Inserts the cards as a new sequence after sequence k (it becomes sequence
// k+1); false, and nothing changed, when the table or the store is full.
bool insert_sequence(CardStore& store, int k, std::span<const Card> cards);

}  // namespace inputtools
