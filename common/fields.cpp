#include "common/fields.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/decimal_text.h"
#include "common/status.h"

namespace rec {
namespace {

// The number fields' failure: "read unexpected character".
constexpr int kBadCharacter = kErrBadChar.code();

void put_stars(std::string& out, int width) {
  out.append(static_cast<std::size_t>(width), '*');
}

// Right-justifies the parts, one after the other, in the field, or
// asterisks when they are too wide.
void put_justified(std::string& out, int width, std::initializer_list<std::string_view> parts) {
  std::size_t length = 0;
  for (std::string_view part : parts) length += part.size();
  if (length > static_cast<std::size_t>(width)) return put_stars(out, width);
  out.append(static_cast<std::size_t>(width) - length, ' ');
  for (std::string_view part : parts) out += part;
}

// Hands each character of the number field at `pos` to `take`, skipping
// blanks, up to the field's width, the end of the line or a comma, which ends
// the field early and is consumed; moves `pos` past the field.  The first
// nonzero status of `take` ends the scan.
template <class Take>
int scan_number_field(std::string_view line, std::size_t& pos, int width, Take take) {
  const std::size_t end = pos + static_cast<std::size_t>(width);
  std::size_t p = pos;
  pos = end;
  for (; p < end && p < line.size(); ++p) {
    const char c = line[p];
    if (c == ' ') continue;
    if (c == ',') {
      pos = p + 1;
      break;
    }
    if (int status = take(c)) return status;
  }
  return 0;
}

char char_at(std::string_view line, std::size_t pos) {
  return pos < line.size() ? line[pos] : ' ';
}

}  // namespace

void put_a(std::string& out, std::string_view text, int width) {
  if (width < 0) {
    out += text;
  } else if (static_cast<std::size_t>(width) > text.size()) {
    out.append(static_cast<std::size_t>(width) - text.size(), ' ');
    out += text;
  } else {
    out += text.substr(0, static_cast<std::size_t>(width));
  }
}

void put_i(std::string& out, std::int32_t value, int width) {
  char digits[12];
  const std::size_t length =
      static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
  if (length > static_cast<std::size_t>(width)) return put_stars(out, width);
  out.append(static_cast<std::size_t>(width) - length, ' ');
  out.append(digits, length);
}

void put_f(std::string& out, double value, int width, int decimals) {
  if (!std::isfinite(value)) return put_stars(out, width);
  const DecimalText text(std::fabs(value), std::chars_format::fixed, decimals);
  std::string_view digits = text.view();
  // Always a point, even without decimals.
  const std::string_view point = decimals == 0 ? "." : "";
  // A minus sign only when some written digit is not zero.
  const bool negative =
      std::signbit(value) && digits.find_first_of("123456789") != std::string_view::npos;
  const std::size_t length = (negative ? 1 : 0) + digits.size() + point.size();
  // One column short: the zero before the point goes.
  if (length == static_cast<std::size_t>(width) + 1 && digits.front() == '0') {
    digits.remove_prefix(1);
  }
  put_justified(out, width, {negative ? "-" : "", digits, point});
}

namespace {

// The exponent of an E field for x = 0.ddd times ten to the `exponent`:
// E, sign and two digits, or sign and three; empty when it has more.
std::string_view exponent_text(int exponent, char (&text)[5]) {
  const char sign = exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(exponent);
  if (magnitude > 999) return {};
  const char digits[3] = {static_cast<char>('0' + magnitude / 100),
                          static_cast<char>('0' + magnitude / 10 % 10),
                          static_cast<char>('0' + magnitude % 10)};
  if (magnitude > 99) {
    text[0] = sign;
    std::copy(digits, digits + 3, text + 1);
  } else {
    text[0] = 'E';
    text[1] = sign;
    std::copy(digits + 1, digits + 3, text + 2);
  }
  return std::string_view(text, 4);
}

}  // namespace

void put_e(std::string& out, double value, int width, int decimals) {
  if (!std::isfinite(value)) return put_stars(out, width);
  const std::size_t count = static_cast<std::size_t>(decimals);
  // d significant digits: the scientific text with d - 1 decimals.
  const DecimalText text(std::fabs(value), std::chars_format::scientific,
                         decimals > 0 ? decimals - 1 : 0);
  const std::string_view mantissa = text.view().substr(0, text.view().find('e'));
  int exponent = 0;
  if (value != 0) {
    // After the mantissa: e, a sign (from_chars takes only a minus) and digits.
    const char* digits = text.view().data() + mantissa.size() + 1;
    if (*digits == '+') ++digits;
    std::from_chars(digits, text.view().data() + text.view().size(), exponent);
    exponent += 1;
  }
  char exponent_buffer[5];
  const std::string_view exponent_part = exponent_text(exponent, exponent_buffer);
  if (exponent_part.empty()) return put_stars(out, width);
  // The mantissa's digits without its point; zero gives d zeros.
  const std::string_view first = value != 0 ? mantissa.substr(0, 1) : "0";
  const std::string_view rest = mantissa.size() > 2 ? mantissa.substr(2) : "";
  const std::string_view sign = value < 0 ? "-" : "";
  const std::size_t length = sign.size() + 1 + count + exponent_part.size();
  // The zero before the point only when a column is free for it.
  const std::string_view zero = length < static_cast<std::size_t>(width) ? "0" : "";
  const std::string_view lead = count > 0 ? first : "";
  put_justified(out, width, {sign, zero, ".", lead, rest, exponent_part});
}

namespace {

// The fixed form of a G field: F(w-4) followed by four blanks.  A field too
// narrow to hold any of it is all asterisks.
void put_g_fixed(std::string& out, double value, int width, int decimals) {
  if (width <= 4) return put_stars(out, width);
  put_f(out, value, width - 4, std::max(decimals, 0));
  out.append(4, ' ');
}

}  // namespace

void put_g(std::string& out, double value, int width, int decimals) {
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return put_g_fixed(out, value, width, decimals - 1);
  if (magnitude < 0.1) return put_e(out, value, width, decimals);
  double limit = 1;
  for (int i = 0; i <= decimals; ++i, limit *= 10) {
    if (magnitude < limit) return put_g_fixed(out, value, width, decimals - i);
  }
  put_e(out, value, width, decimals);
}

void get_a(std::string_view line, std::size_t& pos, int width, std::span<char> text) {
  const std::size_t length = text.size();
  const std::size_t w = width < 0 ? length : static_cast<std::size_t>(width);
  if (w >= length) {
    for (std::size_t i = 0; i < length; ++i) text[i] = char_at(line, pos + w - length + i);
  } else {
    for (std::size_t i = 0; i < length; ++i) text[i] = i < w ? char_at(line, pos + i) : ' ';
  }
  pos += w;
}

int get_i(std::string_view line, std::size_t& pos, int width, std::int32_t& value) {
  bool negative = false;
  bool started = false;
  std::uint64_t magnitude = 0;
  const int status = scan_number_field(line, pos, width, [&](char c) {
    if ((c == '+' || c == '-') && !started) {
      negative = c == '-';
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    } else {
      return kBadCharacter;
    }
    started = true;
    return 0;
  });
  if (status != 0) return status;
  const std::uint64_t bits = negative ? 0 - magnitude : magnitude;
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
  return 0;
}

int get_f(std::string_view line, std::size_t& pos, int width, int decimals, float& value) {
  enum class State { kStart, kInteger, kFraction, kExponentStart, kExponent };
  State state = State::kStart;
  bool negative = false;
  bool point = false;
  std::string digits;
  int fraction_digits = 0;
  bool exponent_negative = false;
  long exponent = 0;
  const int status = scan_number_field(line, pos, width, [&](char c) {
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    const bool sign = c == '+' || c == '-';
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    switch (state) {
      case State::kStart:
      case State::kInteger:
      case State::kFraction:
        if (digit) {
          digits += c;
          if (state == State::kFraction) ++fraction_digits;
          if (state == State::kStart) state = State::kInteger;
        } else if (sign && state == State::kStart && digits.empty() && !negative) {
          negative = c == '-';
          state = State::kInteger;
        } else if (c == '.' && state != State::kFraction) {
          point = true;
          state = State::kFraction;
        } else if (upper == 'E' || upper == 'D') {
          state = State::kExponentStart;
        } else if (state != State::kStart && sign && !digits.empty()) {
          exponent_negative = c == '-';
          state = State::kExponent;
          exponent = -1;  // digits must follow
        } else {
          return kBadCharacter;
        }
        break;
      case State::kExponentStart:
      case State::kExponent:
        if (sign && state == State::kExponentStart) {
          exponent_negative = c == '-';
          state = State::kExponent;
          exponent = -1;
        } else if (digit) {
          if (exponent < 0) exponent = 0;
          if (exponent < 100000) exponent = exponent * 10 + (c - '0');
          state = State::kExponent;
        } else {
          return kBadCharacter;
        }
        break;
    }
    return 0;
  });
  if (status != 0) return status;
  if (state == State::kExponentStart || exponent < 0) return kBadCharacter;
  if (digits.empty()) {
    value = negative ? -0.0f : 0.0f;
    return 0;
  }
  const long scale =
      (point ? -fraction_digits : -decimals) + (exponent_negative ? -exponent : exponent);
  const std::string decimal = digits + "e" + std::to_string(scale);
  const double magnitude = std::strtod(decimal.c_str(), nullptr);
  value = static_cast<float>(negative ? -magnitude : magnitude);
  return 0;
}

}  // namespace rec
