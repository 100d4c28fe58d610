/*
 * Implements the blank-padded text rules on plain views and spans, so every Text<N> length shares
 * one copy of them. Joining builds a temporary string before assigning, so its sources may overlap
 * the target.
 */
#include "common/text.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>

namespace rec {

int text_compare(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  if (common > 0) {
    // The memcmp result is reduced to -1 or 1, so callers see only the sign.
    if (const int order = std::memcmp(a.data(), b.data(), common)) return order < 0 ? -1 : 1;
  }
  // The rest of the longer text against the blanks that pad the shorter.
  const std::string_view rest = a.size() > common ? a.substr(common) : b.substr(common);
  // The longer side wins unless its extra bytes are blanks or sort below a blank: "AB" against
  // "AB\t" has rest "\t" and sign -1, and '\t' < ' ' gives +1, so "AB" sorts after.
  const int sign = a.size() > common ? 1 : -1;
  for (const char c : rest) {
    if (c != ' ') return static_cast<unsigned char>(c) < ' ' ? -sign : sign;
  }
  return 0;
}

void text_assign(std::span<char> target, std::string_view source) {
  const std::size_t n = std::min(target.size(), source.size());
  if (n > 0) std::memmove(target.data(), source.data(), n);  // copes with overlap
  std::fill(target.begin() + static_cast<std::ptrdiff_t>(n), target.end(), ' ');
}

void text_join(std::span<char> target, std::initializer_list<std::string_view> sources) {
  std::string joined;
  for (std::string_view s : sources) joined += s;
  text_assign(target, joined);
}

std::string_view text_trimmed(std::string_view text) {
  // An empty or all-blank text has no non-blank, which gives the empty view.
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

void print_text(std::string_view text, std::ostream* out) {
  *out << '"' << text << '"';
}

}  // namespace rec
