/*
 * Reads the card file into one list of lines plus two parallel tables holding each sequence's
 * first and end line numbers, and edits the lines and tables together. Reading collects lines
 * until a SENTINEL card closes a sequence, and only then commits them. Every edit changes the
 * lines, adjusts the end of the sequence it touches, and shifts the pointers of all later
 * sequences by the same count. This keeps each first line one past the previous end. Line numbers
 * are 1-based; index turns them into vector offsets.
 */
#include "inputtools/card_store.h"

#include "common/record.h"

namespace inputtools {
namespace {

constexpr std::string_view kNotFound = "(' Beamline input_file (FOR001.DAT) not found.')";

// Lines stay part of the store only once the SENTINEL card that ends their
// sequence has been read.  The layout of the message when the store cannot
// take them; an empty view otherwise.
std::string_view end_sequence(CardStore& store, CardLines& pending, bool overflow) {
  if (overflow) return "(' Input_file holds more than 1000 lines.')";
  if (store.nseq() == kMaxSequences) return "(' Input_file holds more than 19 sequences.')";
  // end is not yet extended here, so lines_in_use still gives the previous end. With the previous
  // end at 12 and five pending lines, the sequence gets first 13 and end 17.
  store.first.push_back(store.lines_in_use() + 1);
  store.line.insert(store.line.end(), pending.begin(), pending.end());
  store.end.push_back(store.lines_in_use() + static_cast<int>(pending.size()));
  pending.clear();
  return {};
}

// Moves the pointers of the sequences after k by `count` lines.
void shift_later(CardStore& store, int k, int count) {
  for (int j = k; j < store.nseq(); ++j) {
    store.first[static_cast<std::size_t>(j)] += count;
    store.end[static_cast<std::size_t>(j)] += count;
  }
}

// True when the first line of sequence k is its title line.  Line 1 is the
// title card whatever it holds; a fit sequence's first line is no title when
// it is a card, though its label stands between slashes.
bool has_title_line(const CardStore& store, int k) {
  const Card& first = store.at(store.first[static_cast<std::size_t>(k - 1)]);
  return find_start(first, "/") != 0 && (k == 1 || !is_field_card(first));
}

auto index(int line_number) {
  return static_cast<std::ptrdiff_t>(line_number - 1);
}

}  // namespace

std::string_view read_cards(CardStore& store) {
  store = CardStore{};
  if (!rec::open(plotfiles::kInputCardUnit, plotfiles::kInputCardFileName, rec::OpenStatus::kOld,
                 rec::Form::kFormatted, rec::Access::kSequential, rec::kErrAlt)
           .ok()) {
    return kNotFound;
  }
  CardLines pending;
  bool overflow = false;
  bool any_line = false;
  Card card;
  for (;;) {
    // Only the reading of the basic sequence handles a read error itself.
    const rec::Alt alt = store.nseq() == 0 ? rec::kErrEndAlt : rec::kEndAlt;
    const rec::IoStatus status = rec::read(plotfiles::kInputCardUnit, "(A80)", alt, card);
    if (status.error()) return kNotFound;
    if (status.end_of_file()) {
      // A complete sequence was read, so lines pending after the last SENTINEL card are dropped.
      // When no sequence was read, any_line tells an empty file from one that lacks a SENTINEL
      // card.
      if (store.nseq() > 0) break;
      return any_line ? "(' No SENTINEL card found')" : kNotFound;
    }
    any_line = true;
    // At most 1000 lines are kept. Further lines are still read, so that the overflow is reported
    // once their SENTINEL card arrives.
    if (store.line.size() + pending.size() < kMaxLines) {
      pending.push_back(card);
    } else {
      overflow = true;
    }
    if (!is_sentinel(card)) continue;
    if (const std::string_view problem = end_sequence(store, pending, overflow); !problem.empty()) {
      return problem;
    }
  }
  if (store.nseq() == 1) return "(' Only one SENTINEL card found.')";
  return {};
}

void load(CardStore& store) {
  if (const std::string_view problem = read_cards(store); !problem.empty()) {
    rec::write(rec::kStdOutUnit, problem);
    rec::stop();
  }
}

int indicator_line(const CardStore& store, int k) {
  const int first = store.first[static_cast<std::size_t>(k - 1)];
  return has_title_line(store, k) ? first + 1 : first;
}

bool has_indicator(const CardStore& store, int k) {
  const int line = indicator_line(store, k);
  // The end line is the SENTINEL card, so requiring line < end keeps it from being taken as an
  // indicator.
  return line < store.end[static_cast<std::size_t>(k - 1)] && is_indicator(store.at(line));
}

bool deactivated(const CardStore& store, int k) {
  return find_start(store.at(indicator_line(store, k)), "-9") != 0;
}

void remove_marker(CardStore& store) {
  for (int first : store.first) {
    Card& card = store.at(first);
    const int column = find_start(card, "*PLOT*");
    if (column == 0) continue;
    // Columns after the six marker characters move left over it, and the last six columns, which
    // still hold their old text, are blanked. A marker at column 3 brings columns 9..80 to 3..74
    // and clears 75..80.
    shift_columns(card, column + 6, kCardWidth, -6);
    for (int c = kCardWidth - 5; c <= kCardWidth; ++c) card[static_cast<std::size_t>(c - 1)] = ' ';
    return;
  }
}

MarkerPlace place_marker(CardStore& store, int k) {
  const int first = store.first[static_cast<std::size_t>(k - 1)];
  if (!has_title_line(store, k)) {
    if (k == 1) return MarkerPlace::kLeftOut;
    const Card plot_line(" /*PLOT*/");
    // Inserting after first-1 puts the line in front of the sequence's first line and inside
    // sequence k, since only its end grows.
    const bool room = insert_lines(store, k, first - 1, {&plot_line, 1});
    return room ? MarkerPlace::kInsertedLine : MarkerPlace::kNoRoom;
  }
  Card& card = store.at(first);
  const int c = find_start(card, "/") + 1;
  // Columns after the slash move right by six to open the marker's place, and text in columns 75
  // to 80 is lost. With the slash at column 2, columns 3..74 go to 9..80.
  shift_columns(card, c, kCardWidth - 6, 6);
  for (int i = 0; i < 6; ++i) card[static_cast<std::size_t>(c - 1 + i)] = "*PLOT*"[i];
  if (column_char(card, kCardWidth) != ' ') card[kCardWidth - 1] = '/';
  return MarkerPlace::kFirstLine;
}

bool insert_lines(CardStore& store, int k, int after, std::span<const Card> cards) {
  const auto count = static_cast<int>(cards.size());
  if (store.line.size() + cards.size() > kMaxLines) return false;
  store.line.insert(store.line.begin() + index(after + 1), cards.begin(), cards.end());
  store.end[static_cast<std::size_t>(k - 1)] += count;
  shift_later(store, k, count);
  return true;
}

void erase_line(CardStore& store, int k, int line_number) {
  store.line.erase(store.line.begin() + index(line_number));
  store.end[static_cast<std::size_t>(k - 1)] -= 1;
  shift_later(store, k, -1);
}

void erase_sequence(CardStore& store, int k) {
  const int count = store.length(k);
  const int first = store.first[static_cast<std::size_t>(k - 1)];
  store.line.erase(store.line.begin() + index(first), store.line.begin() + index(first + count));
  // The later pointers shift while sequence k's table entries still stand. After their erasure the
  // next sequence would sit at index k-1, which shift_later skips.
  shift_later(store, k, -count);
  store.first.erase(store.first.begin() + (k - 1));
  store.end.erase(store.end.begin() + (k - 1));
}

bool insert_sequence(CardStore& store, int k, std::span<const Card> cards) {
  if (store.nseq() >= kMaxSequences || store.line.size() + cards.size() > kMaxLines) return false;
  const int after = store.end[static_cast<std::size_t>(k - 1)];
  const auto count = static_cast<int>(cards.size());
  store.line.insert(store.line.begin() + index(after + 1), cards.begin(), cards.end());
  shift_later(store, k, count);
  store.first.insert(store.first.begin() + k, after + 1);
  store.end.insert(store.end.begin() + k, after + count);
  return true;
}

}  // namespace inputtools
