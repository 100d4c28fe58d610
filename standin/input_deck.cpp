/*
 * Reads the input card file line by line into an InputDeck, cutting it into sequences that each
 * end at a SENTINEL line. The first line of a sequence records the plot marker and a -9
 * deactivation; when that line has a slash in columns 1-10, the -9 test moves to the next line.
 * The other lines go through parse_card, which strips an optional slash-delimited label before the
 * last semicolon and then reads the type code and the numbers that follow. One unreadable number
 * ends the whole read with a message that names the line.
 */
#include "standin/input_deck.h"

#include <charconv>
#include <cmath>

#include "plotfiles/input_card_file.h"

namespace standin {
namespace {

// True when `word` starts in one of the columns 1 to 10 of the line.
bool starts_in_first_ten(std::string_view line, std::string_view word) {
  // The first occurrence is the earliest one, so testing it alone decides whether any occurrence
  // starts before column 11; for example "  *PLOT*" gives at = 2.
  const std::size_t at = line.find(word);
  return at != std::string_view::npos && at < 10;
}

bool parse_number(std::string_view token, double& value) {
  // std::from_chars does not accept a leading plus sign, so it is dropped first: "+5." reads as 5.
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  // The whole token must be used up: "12a" stops at 'a' and is refused.
  return ec == std::errc() && end == token.data() + token.size();
}

// Splits only on blanks: runs of blanks, leading blanks and trailing blanks give no empty tokens.
std::vector<std::string_view> split_blanks(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

// Parses one card's text; false when it is not a card (title, comment,
// indicator or blank line).  A card whose numbers cannot be read sets
// `error`.
bool parse_card(std::string_view text, int line, Card& card, std::string& error) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos || text[first] == '/' || text[first] == '(') return false;

  // The label field: a slash two columns before the last ";" closes it, the
  // opening slash stands three to six columns before that ";".
  std::string_view body = text;
  card.label = "";
  const std::size_t semicolon = text.rfind(';');
  if (semicolon != std::string_view::npos) {
    body = text.substr(0, semicolon);
    // The check semicolon >= 3 keeps semicolon - 3 from wrapping below zero.
    if (semicolon >= 3 && text[semicolon - 2] == '/') {
      std::size_t open = semicolon - 3;
      // Offsets run from 7 down to 4, so the farthest slash wins and the label gets up to four
      // characters; with '/' at 10, "QD1", '/' at 14 and ';' at 16, open becomes 10 and the label
      // is "QD1".
      for (std::size_t back = 7; back >= 4; --back) {
        if (semicolon >= back && text[semicolon - back] == '/') {
          open = semicolon - back;
          break;
        }
      }
      // When no opening slash is found, open stays at semicolon - 3 and the label length comes out
      // zero.
      if (open < semicolon - 2) card.label = text.substr(open + 1, semicolon - 3 - open);
      // The opening slash and everything after it are dropped from the numbers.
      body = text.substr(0, open);
    }
  }

  const std::vector<std::string_view> tokens = split_blanks(body);
  // A first token with no decimal point, such as free text, is not a card; type codes are written
  // like 5. or 5.01.
  if (tokens.empty() || tokens.front().find('.') == std::string_view::npos) return false;
  double code = 0;
  if (!parse_number(tokens.front(), code)) return false;
  card.line = line;
  // Truncation toward zero keeps the sign, so -10. gives type -10, while 5.01 gives type 5 with
  // varied set.
  card.type = static_cast<int>(std::trunc(code));
  card.varied = code != std::trunc(code);
  card.values.clear();
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    double value = 0;
    if (!parse_number(tokens[i], value)) {
      error = "FOR001.DAT line " + std::to_string(line) + ": cannot read \"" +
              std::string(tokens[i]) + "\"";
      return false;
    }
    card.values.push_back(value);
  }
  return true;
}

}  // namespace

bool read_deck(InputDeck& deck, std::string& error) {
  if (!rec::open(plotfiles::kInputCardUnit, plotfiles::kInputCardFileName, rec::OpenStatus::kOld,
                 rec::Form::kFormatted, rec::Access::kSequential, rec::kErrAlt)
           .ok()) {
    error = "FOR001.DAT not found.";
    return false;
  }
  // The deck is reset only after the file opens, so a missing file leaves the caller's deck as it
  // was.
  deck = InputDeck{};
  rec::Text<80> text;
  bool new_sequence = true;
  bool expect_indicator = false;
  int line = 0;
  while (rec::read(plotfiles::kInputCardUnit, "(A)", rec::kErrEndAlt, text).ok()) {
    ++line;
    // The first line is the title and also opens the first sequence.
    if (line == 1) deck.title = text;
    if (new_sequence) {
      deck.sequences.emplace_back();
      Sequence& started = deck.sequences.back();
      // Apart from the title, a sequence's first line still goes on below to be parsed as a card.
      started.first_line = text;
      started.plot = starts_in_first_ten(text.view(), "*PLOT*");
      expect_indicator = starts_in_first_ten(text.view(), "/");
      if (!expect_indicator) started.deactivated = starts_in_first_ten(text.view(), "-9");
      new_sequence = false;
      if (line == 1) continue;  // the title card
    } else if (expect_indicator) {
      deck.sequences.back().deactivated = starts_in_first_ten(text.view(), "-9");
      expect_indicator = false;
    }
    // A SENTINEL line closes the current sequence and is never parsed as a card.
    if (starts_in_first_ten(text.view(), "SENTINEL")) {
      new_sequence = true;
      continue;
    }
    Card card;
    // Lines that are not cards are skipped silently; only a non-empty error ends the read.
    if (parse_card(text.view(), line, card, error)) {
      deck.sequences.back().cards.push_back(card);
    } else if (!error.empty()) {
      rec::close(plotfiles::kInputCardUnit);
      return false;
    }
  }
  rec::close(plotfiles::kInputCardUnit);
  // Lines after the last SENTINEL card belong to no sequence.
  if (!new_sequence) deck.sequences.pop_back();
  // An empty file, or one with no SENTINEL line, ends up here with no sequence.
  if (deck.sequences.empty()) {
    error = "No SENTINEL card in FOR001.DAT.";
    return false;
  }
  return true;
}

}  // namespace standin
