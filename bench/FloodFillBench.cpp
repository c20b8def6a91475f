// SPDX-License-Identifier: GPL-3.0-or-later
// The fills on their own: the largest region the painter fills, a disc the size of the
// largest circle bounded by a ring of boundary pixels, and a sector of it filled among the
// runs its boundary is known to lie in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/canvas/FloodFill.h"

namespace {

constexpr int kWidth = 878, kHeight = 630;
constexpr int kCentreX = 425, kCentreY = 325, kRadius = 273;
constexpr std::uint32_t kWhite = 0xFFFFFFFF, kBoundary = 0xFF0000FF, kRed = 0xFFFF0000;

// A white picture with the largest circle on it in the boundary colour.
std::vector<std::uint32_t> withTheLargestCircle()
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight, kWhite);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (std::abs(std::hypot(x - kCentreX, y - kCentreY) - kRadius) < 1)
                pixels[static_cast<std::size_t>(y) * kWidth + x] = kBoundary;
    return pixels;
}

// Times `fill` on the picture as it was before each fill, and counts the pixels it paints.
template <class Fill>
void fillAgainAndAgain(benchmark::State& state, std::vector<std::uint32_t> pixels, Fill&& fill)
{
    const std::vector<std::uint32_t> before = pixels;
    for (auto _ : state) {
        state.PauseTiming();
        pixels = before;
        state.ResumeTiming();
        fill(PixelBuffer{pixels.data(), kWidth, kHeight, kWidth});
    }
    state.counters["pixels"] =
        static_cast<double>(std::count(pixels.begin(), pixels.end(), kRed));
}

void FloodFillOfTheLargestDisc(benchmark::State& state)
{
    FloodFill filler;
    fillAgainAndAgain(state, withTheLargestCircle(), [&](PixelBuffer image) {
        filler.fill(image, kCentreX, kCentreY, kBoundary, kRed);
    });
}
BENCHMARK(FloodFillOfTheLargestDisc);

// The band's sector of the largest disc: the circle's pixels given as runs, and the two radii
// as runs that may hold them, as the painter tells them.
void FillWithinTheLargestSector(benchmark::State& state)
{
    std::vector<std::uint32_t> pixels = withTheLargestCircle();
    std::vector<FloodFill::Run> circle, radii;
    for (int y = 0; y < kHeight; ++y)
        FloodFill::findRuns({pixels.data(), kWidth, kHeight, kWidth}, {y, 0, kWidth - 1},
                            kBoundary, circle);
    // Radii towards the lower right and the lower left: a sector of 100 degrees.
    for (const double angle : {0.61, 2.36}) {
        for (int r = 0; r < kRadius; ++r) {
            const int x = kCentreX + static_cast<int>(std::lround(r * std::cos(angle)));
            const int y = kCentreY + static_cast<int>(std::lround(r * std::sin(angle)));
            pixels[static_cast<std::size_t>(y) * kWidth + x] = kBoundary;
            radii.push_back({y, x - 1, x + 1});
        }
    }
    const std::span<const FloodFill::Run> exactly[] = {circle}, mayHold[] = {radii};
    FloodFill filler;
    fillAgainAndAgain(state, std::move(pixels), [&](PixelBuffer image) {
        filler.fillWithin(image, kCentreX, kCentreY + 100, kBoundary, kRed, exactly, mayHold);
    });
}
BENCHMARK(FillWithinTheLargestSector);

}  // namespace
