// Field editors: how one value becomes the characters of one field, and back.
// Pure functions; the layout walker calls them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rec {

// Output: each appends exactly `width` characters (A: the text's length when
// width is -1).  Numbers that do not fit print as `width` asterisks.
void put_a(std::string& out, std::string_view text, int width);
void put_i(std::string& out, std::int32_t value, int width);
void put_f(std::string& out, double value, int width, int decimals);
void put_e(std::string& out, double value, int width, int decimals);
void put_g(std::string& out, double value, int width, int decimals);

// Input: each reads its field from `line` at `pos` and moves `pos` past it.
// Positions past the end of the line read as an end-of-line mark.
// Number fields give 0 or 115 ("read unexpected character").
void get_a(std::string_view line, std::size_t& pos, int width, std::span<char> text);
int get_i(std::string_view line, std::size_t& pos, int width, std::int32_t& value);
int get_f(std::string_view line, std::size_t& pos, int width, int decimals, float& value);

}  // namespace rec
