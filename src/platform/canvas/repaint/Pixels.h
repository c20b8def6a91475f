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

namespace pixels_detail {

// Whether each of the eight pixels from `first` on is `colour` (`Same`) or each is another, in
// a few vector instructions: four pixels side by side, which GCC and Clang keep in one vector
// register on any machine.
template <bool Same>
bool allEight(const std::uint32_t* first, std::uint32_t colour)
{
    using Four = std::uint32_t __attribute__((vector_size(16)));
    Four low, high;
    std::memcpy(&low, first, sizeof low);
    std::memcpy(&high, first + 4, sizeof high);
    Four hits;
    if constexpr (Same)
        hits = (low == colour) & (high == colour);
    else
        hits = (low != colour) & (high != colour);
    std::uint64_t halves[2];
    std::memcpy(halves, &hits, sizeof halves);
    return (halves[0] & halves[1]) == ~std::uint64_t{0};
}

}  // namespace pixels_detail

// Whether none of the eight pixels from `first` on is `colour`.
inline bool noneOfEightIs(const std::uint32_t* first, std::uint32_t colour)
{
    return pixels_detail::allEight<false>(first, colour);
}

// The first column from `x` up to `end` whose pixel is not `colour`, or `end`: eight pixels
// at a time while they all are.
inline int firstUnlike(const std::uint32_t* row, int x, int end, std::uint32_t colour)
{
    while (x + 8 <= end && pixels_detail::allEight<true>(row + x, colour))
        x += 8;
    while (x < end && row[x] == colour)
        ++x;
    return x;
}
