// SPDX-License-Identifier: GPL-3.0-or-later
// The span fill on its own: the largest region the painter fills, a disc the size of the
// largest circle, bounded by a ring of boundary pixels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/canvas/FloodFill.h"

namespace {

constexpr int kWidth = 878, kHeight = 630;
constexpr std::uint32_t kWhite = 0xFFFFFFFF, kBoundary = 0xFF0000FF, kRed = 0xFFFF0000;

void FloodFillOfTheLargestDisc(benchmark::State& state)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight, kWhite);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (std::abs(std::hypot(x - 425, y - 325) - 273) < 1)
                pixels[static_cast<std::size_t>(y) * kWidth + x] = kBoundary;
    const std::vector<std::uint32_t> blank = pixels;
    FloodFill filler;
    for (auto _ : state) {
        state.PauseTiming();
        pixels = blank;
        state.ResumeTiming();
        filler.fill({pixels.data(), kWidth, kHeight, kWidth}, 425, 325, kBoundary, kRed);
    }
    state.counters["pixels"] =
        static_cast<double>(std::count(pixels.begin(), pixels.end(), kRed));
}
BENCHMARK(FloodFillOfTheLargestDisc);

}  // namespace
