/*
 * Parses layout texts into flat edit-item lists and keeps each parsed layout by its text. Parser
 * walks the text once with a single cursor, appending items in order. Each group open and close
 * record each other's index as partners. The parser also adds up a compiled size and marks layouts
 * over the limit. layout_for hands out a reference to the kept Layout, which stays valid because
 * each layout lives behind its own unique_ptr.
 */
#include "common/layout.h"

#include <cctype>
#include <functional>
#include <memory>
#include <unordered_map>

#include "common/formatted.h"

namespace rec {
namespace {

// Limit on the summed compiled size: 2 for the outer parentheses, 3 per group, 2 per field and 1
// for each other item.
constexpr int kMaxCompiledSize = 300;
constexpr char kTextDelimiters[] = {'\'', '"', '\x02'};

bool is_delimiter(char c) {
  for (char d : kTextDelimiters) {
    if (c == d) return true;
  }
  return false;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) { layout_.text = text; }

  Layout parse() {
    skip_blanks();
    if (!eat('(')) return std::move(layout_);
    // Counts the outer parentheses; "(1X,A10)" adds 1 and 2, giving 5.
    int size = 2;
    std::vector<int> open_groups;
    bool closed = false;
    while (!closed) {
      skip_blanks();
      // Running out before the outer ')' leaves the layout invalid, and so does a missing '('
      // above.
      if (at_end()) return std::move(layout_);
      const char c = s_[i_];
      if (c == ',') {
        ++i_;
        continue;
      }
      if (c == ')') {
        ++i_;
        // A ')' with no group open closes the layout, so anything after it is never read.
        if (open_groups.empty()) {
          closed = true;
          continue;
        }
        const int open = open_groups.back();
        open_groups.pop_back();
        const int close = static_cast<int>(layout_.items.size());
        layout_.items[static_cast<std::size_t>(open)].partner = close;
        // Fields are kind, repeat, width, decimals and partner, so the close points back at its
        // open.
        layout_.items.push_back({EditItem::Kind::kGroupClose, 1, -1, 0, open});
        continue;
      }
      int cost = 0;
      if (!item(open_groups, cost)) return std::move(layout_);
      size += cost;
    }
    // The layout is still returned and kept, but stays invalid and is marked too complicated.
    if (size > kMaxCompiledSize) {
      layout_.too_complicated = true;
      return std::move(layout_);
    }
    layout_.valid = true;
    return std::move(layout_);
  }

 private:
  bool at_end() const { return i_ >= s_.size(); }
  bool eat(char c) {
    if (!at_end() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  void skip_blanks() {
    while (!at_end() && s_[i_] == ' ') ++i_;
  }
  // A number, or -1 when none stands here.
  int number() {
    skip_blanks();
    if (at_end() || !std::isdigit(static_cast<unsigned char>(s_[i_]))) return -1;
    int n = 0;
    // Blanks inside a number are skipped, so "1 0X" is a skip of 10.
    while (!at_end() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == ' ')) {
      if (s_[i_] != ' ') n = n * 10 + (s_[i_] - '0');
      // Past 100000 the result is -1, the same as no number at all.
      if (n > 100000) return -1;
      ++i_;
    }
    return n;
  }

  void add_literal(std::string_view text) {
    EditItem lit{EditItem::Kind::kLiteral};
    lit.text_start = static_cast<std::uint32_t>(layout_.literals.size());
    lit.text_length = static_cast<std::uint32_t>(text.size());
    layout_.literals += text;
    layout_.items.push_back(lit);
  }

  // A quoted text: a doubled delimiter stands for one.  An apostrophe closes
  // the text only where a comma or a closing parenthesis follows it, so texts
  // such as  X'max=  stay whole.
  bool quoted(char delimiter) {
    std::string text;
    for (;;) {
      if (at_end()) return false;
      const char c = s_[i_++];
      if (c != delimiter) {
        text += c;
        continue;
      }
      // The end of the text counts as ')', so a final apostrophe closes the literal.
      const char after = at_end() ? ')' : s_[i_];
      if (after == delimiter) {
        text += c;
        ++i_;
        continue;
      }
      // For 'a'b', the first inner apostrophe is followed by b and is kept, giving the literal
      // a'b.
      if (delimiter != '\'' || after == ',' || after == ')') break;
      text += c;
    }
    add_literal(text);
    return true;
  }

  // One item after its optional repeat count; adds its compiled size to cost.
  bool item(std::vector<int>& open_groups, int& cost) {
    const int repeat = number();
    skip_blanks();
    if (at_end()) return false;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i_])));
    // A repeat count before a quoted text falls through to the field switch and is rejected.
    if (is_delimiter(s_[i_]) && repeat < 0) {
      ++i_;
      cost = 1;
      return quoted(s_[i_ - 1]);
    }
    ++i_;
    switch (c) {
      case 'H': {
        // nH takes the next n characters verbatim, blanks and delimiters included.
        if (repeat <= 0 || s_.size() - i_ < static_cast<std::size_t>(repeat)) return false;
        add_literal(s_.substr(i_, static_cast<std::size_t>(repeat)));
        i_ += static_cast<std::size_t>(repeat);
        cost = 1;
        return true;
      }
      case 'X':
        // The count goes into width; a bare X skips 1.
        layout_.items.push_back({EditItem::Kind::kSkip, 1, repeat < 0 ? 1 : repeat});
        cost = 1;
        return true;
      case '/':
        if (repeat >= 0) return false;
        layout_.items.push_back({EditItem::Kind::kNewRecord});
        cost = 1;
        return true;
      case '$':
        if (repeat >= 0) return false;
        layout_.items.push_back({EditItem::Kind::kNoNewline});
        cost = 1;
        return true;
      case '(':
        if (repeat == 0) return false;
        // Only outer-level groups set the reversion point, so reverting restarts at the last of
        // them, or at item 0 without any group.
        if (open_groups.empty()) layout_.reversion = static_cast<int>(layout_.items.size());
        open_groups.push_back(static_cast<int>(layout_.items.size()));
        layout_.items.push_back({EditItem::Kind::kGroupOpen, repeat < 0 ? 1 : repeat});
        cost = 3;
        return true;
      default:
        break;
    }
    EditItem field{};
    field.repeat = repeat < 0 ? 1 : repeat;
    if (field.repeat == 0) return false;
    switch (c) {
      case 'A':
        field.kind = EditItem::Kind::kA;
        // With no width given, number() returns -1, the "as wide as the item" case; A0 is
        // rejected.
        field.width = number();
        if (field.width == 0) return false;
        break;
      case 'I':
        field.kind = EditItem::Kind::kI;
        field.width = number();
        if (field.width <= 0) return false;
        break;
      case 'F':
      case 'E':
      case 'G':
        field.kind = c == 'F'   ? EditItem::Kind::kF
                     : c == 'E' ? EditItem::Kind::kE
                                : EditItem::Kind::kG;
        field.width = number();
        skip_blanks();
        // F, E and G require a positive width, then '.', then a decimal count of zero or more.
        if (field.width <= 0 || !eat('.')) return false;
        field.decimals = number();
        if (field.decimals < 0) return false;
        break;
      default:
        return false;
    }
    layout_.has_field = true;
    layout_.items.push_back(field);
    cost = 2;
    return true;
  }

  std::string_view s_;
  std::size_t i_ = 0;
  Layout layout_;
};

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

Layout parse_layout(std::string_view text) {
  return Parser(text).parse();
}

const Layout& layout_for(std::string_view text) {
  // The transparent hash and std::equal_to<> let find take a string_view without building a
  // std::string. Invalid layouts are kept as well, so a bad text is parsed only once.
  static std::unordered_map<std::string, std::unique_ptr<Layout>, TextHash, std::equal_to<>> cache;
  auto found = cache.find(text);
  if (found == cache.end()) {
    found = cache.emplace(std::string(text), std::make_unique<Layout>(parse_layout(text))).first;
  }
  return *found->second;
}

}  // namespace rec
