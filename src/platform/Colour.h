// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

// The standard 16-colour palette; indices outside 0..15 wrap into it.
Rgb paletteColour(int index);

namespace palette {
inline constexpr int black = 0;
inline constexpr int grey = 8;
inline constexpr int blue = 9;
inline constexpr int green = 10;
inline constexpr int red = 12;
inline constexpr int white = 15;
}  // namespace palette
