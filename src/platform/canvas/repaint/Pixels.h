// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <cstring>

// Paints the pixels from `first` up to `last` in `colour`. Eight at a time through a block
// that is copied whole: the compiler makes vector stores of it, where a plain loop stores
// one pixel after the other.
inline void fillPixels(std::uint32_t* first, std::uint32_t* last, std::uint32_t colour)
{
    std::uint32_t block[8];
    for (std::uint32_t& p : block)
        p = colour;
    while (last - first >= 8) {
        std::memcpy(first, block, sizeof block);
        first += 8;
    }
    while (first < last)
        *first++ = colour;
}
