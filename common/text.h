// Fixed-length texts: blank padding, comparison and assignment.
//
// Every text of the suite has a declared length (a 4-character label, a
// 10-character element kind, an 80-character card).  A shorter value is
// blank-padded, a longer one is cut.  Texts of different lengths compare as
// if the shorter were padded with blanks, byte by byte as unsigned values.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace rec {

// Negative, zero or positive, as a is before, equal to or after b.
int text_compare(std::string_view a, std::string_view b);

// Copies source into target, cut or blank-padded to the target's length.
// Overlapping source and target give the result of copying the source first.
void text_assign(std::span<char> target, std::string_view source);

// Joins the sources in order and assigns the result to target.
void text_join(std::span<char> target, std::initializer_list<std::string_view> sources);

// The text without its trailing blanks (the rule for file names).
std::string_view text_trimmed(std::string_view text);

// The text in double quotes, blanks and all, for a test's failure message.
void print_text(std::string_view text, std::ostream* out);

template <std::size_t N>
class Text {
 public:
  Text() { c_.fill(' '); }
  Text(std::string_view s) { text_assign(c_, s); }    // NOLINT: implicit by design
  Text(const char* s) : Text(std::string_view(s)) {}  // NOLINT

  Text& operator=(std::string_view s) {
    text_assign(c_, s);
    return *this;
  }
  Text& operator=(const char* s) { return *this = std::string_view(s); }

  static constexpr std::size_t size() { return N; }
  char* data() { return c_.data(); }
  const char* data() const { return c_.data(); }
  char& operator[](std::size_t i) { return c_[i]; }
  char operator[](std::size_t i) const { return c_[i]; }

  std::string_view view() const { return {c_.data(), N}; }
  operator std::string_view() const { return view(); }  // NOLINT
  std::span<char> span() { return c_; }
  std::string_view trimmed() const { return text_trimmed(view()); }
  bool is_blank() const { return trimmed().empty(); }

  friend bool operator==(const Text& a, const Text& b) { return a.c_ == b.c_; }
  friend bool operator==(const Text& a, std::string_view b) {
    if (b.size() == N) return std::memcmp(a.c_.data(), b.data(), N) == 0;
    return text_compare(a.view(), b) == 0;
  }
  friend bool operator==(const Text& a, const char* b) { return a == std::string_view(b); }

  // How GoogleTest shows a text that a comparison found wrong.
  friend void PrintTo(const Text& text, std::ostream* out) { print_text(text.view(), out); }

 private:
  std::array<char, N> c_;
};

}  // namespace rec
