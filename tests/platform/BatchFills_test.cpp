// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/canvas/repaint/BatchFills.h"

namespace {

constexpr int kRows = 6, kColumns = 40;

// What each pixel ends as: untouched, inked or wiped.
using Pixels = std::vector<char>;

Pixels paint(const std::vector<BatchFills::Run>& runs, char as, Pixels pixels)
{
    for (const BatchFills::Run& run : runs) {
        for (int x = run.left; x <= run.right; ++x) {
            char& p = pixels[static_cast<std::size_t>(run.y) * kColumns + x];
            EXPECT_EQ(p, '.') << "a pixel told twice, row " << run.y << " column " << x;
            p = as;
        }
    }
    return pixels;
}

// Fills of random runs, some overlapping on a row and some not, one after the other: each
// pixel is told inked or wiped by the last fill that painted it, and told once.
TEST(BatchFills, TellEachPixelByTheLastFillThatPaintedIt)
{
    std::mt19937 random(5);
    BatchFills fills;
    std::vector<BatchFills::Run> inked, wiped;
    for (int batch = 0; batch < 300; ++batch) {
        Pixels expected(kRows * kColumns, '.');
        const int count = 1 + static_cast<int>(random() % 5);
        for (int fill = 0; fill < count; ++fill) {
            const bool background = random() % 2 == 0;
            std::vector<BatchFills::Run> runs;
            for (int y = 0; y < kRows; ++y) {
                // A fill's runs on a row lie apart, as a fill's do.
                for (int x = static_cast<int>(random() % 8); x < kColumns;
                     x += 2 + static_cast<int>(random() % 12)) {
                    if (random() % 3 == 0)
                        continue;
                    const int right = std::min(kColumns - 1, x + static_cast<int>(random() % 10));
                    runs.push_back({y, x, right});
                    for (int px = x; px <= right; ++px)
                        expected[static_cast<std::size_t>(y) * kColumns + px] =
                            background ? 'w' : 'i';
                    x = right;
                }
            }
            std::shuffle(runs.begin(), runs.end(), random);
            fills.add(runs, background);
        }
        ASSERT_FALSE(fills.empty());
        fills.settle(inked, wiped);
        EXPECT_TRUE(fills.empty());
        const Pixels told = paint(wiped, 'w', paint(inked, 'i', Pixels(kRows * kColumns, '.')));
        ASSERT_EQ(told, expected) << "batch " << batch;
    }
}

}  // namespace
