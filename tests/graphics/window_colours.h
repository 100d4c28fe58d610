// The window layer's nine colours as a 24-bit server shows them, by their
// index: black, white, red, spring green, blue, cyan, rosy brown, yellow and
// the near-black background.
#pragma once

#include <array>
#include <cstdint>

namespace graphics_test {

inline constexpr std::array<std::uint32_t, 9> kWindowRgb = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF7F, 0x0000FF, 0x00FFFF, 0xBC8F8F, 0xFFFF00, 0x030303};

inline constexpr std::uint32_t kWhite = kWindowRgb[1];
inline constexpr std::uint32_t kRed = kWindowRgb[2];
inline constexpr std::uint32_t kSpringGreen = kWindowRgb[3];
inline constexpr std::uint32_t kBlue = kWindowRgb[4];
inline constexpr std::uint32_t kCyan = kWindowRgb[5];
inline constexpr std::uint32_t kBackground = kWindowRgb[8];

}  // namespace graphics_test
