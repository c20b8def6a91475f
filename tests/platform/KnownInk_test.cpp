// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/KnownInk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF, kBlue = 0xFF0000FF;

// The runs of a one-pixel circle round (cx, cy): its leftmost and rightmost pixel on each row.
std::vector<FloodFill::Run> circleRuns(int cx, int cy, int radius)
{
    std::vector<FloodFill::Run> runs;
    for (int y = cy - radius; y <= cy + radius; ++y) {
        const int half = static_cast<int>(std::lround(std::sqrt(
            double(radius) * radius - double(y - cy) * (y - cy))));
        runs.push_back({y, cx - half, cx - half});
        if (half > 0)
            runs.push_back({y, cx + half, cx + half});
    }
    return runs;
}

// A fill's boundary in a small circle and a long line: from inside the circle, the region lies
// within its disc, far less than the area the outlines span, and is filled the plain way; from
// outside it, the region may be all that area, and the outlines are worth looking among.
TEST(KnownInk, ASeedInsideACircleOfTheBoundaryWeighsItsDiscAlone)
{
    struct Case {
        QPoint seed;
        bool worthLooking;
    };
    const Case cases[] = {{{100, 100}, false}, {{104, 97}, false}, {{400, 600}, true},
                          {{100, 125}, true}};
    for (const Case& c : cases) {
        KnownInk ink;
        ink.blank(kWhite);
        const std::vector<FloodFill::Run> circle = circleRuns(100, 100, 20);
        ink.outline({1, 100, 100, 20, 0, 1}, kBlue, &circle, {});
        ink.outline({0, 0, 0, 800, 800, 1}, kBlue, nullptr, {QRect(0, 0, 800, 800)});
        EXPECT_EQ(ink.worthLookingAmong(kBlue, c.seed), c.worthLooking)
            << c.seed.x() << "," << c.seed.y();
    }
}

}  // namespace
