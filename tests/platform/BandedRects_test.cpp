// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "platform/canvas/repaint/BandedRects.h"

namespace {

// Whatever is added stays covered, by rectangles that keep within their band, a few per band;
// a clear forgets it all.
TEST(BandedRects, CoverEverythingAddedAFewRectanglesInEachBand)
{
    std::mt19937 random(11);
    // Coordinates start at -20, so some rectangles begin left of or above zero, and some may lie
    // wholly above row 0.
    std::uniform_int_distribution<int> at(-20, 700), size(1, 90);
    BandedRects<16, 4> area;
    std::vector<QRect> added;
    for (int i = 0; i < 3000; ++i) {
        added.emplace_back(at(random), at(random), size(random), size(random));
        area.add(added.back());
    }
    std::vector<QRect> held;
    std::map<int, int> perBand;
    area.forEach([&](const QRect& r) {
        held.push_back(r);
        // Dividing by the band height of 16 gives the band: a rectangle over rows 10 to 20 would
        // give 0 and 1 and fail.
        EXPECT_EQ(r.top() / 16, r.bottom() / 16) << "crosses a band";
        ++perBand[r.top() / 16];
    });
    for (const auto& [band, count] : perBand)
        EXPECT_LE(count, 4) << "band " << band;
    const auto covered = [&](int x, int y) {
        return std::any_of(held.begin(), held.end(),
                           [&](const QRect& h) { return h.contains(x, y); });
    };
    for (const QRect& r : added) {
        // Only rows from 0 down are checked. A rectangle from row -20 to row -16 gets top 0, which
        // is below its bottom, and is skipped.
        const int top = std::max(0, r.top());
        if (top > r.bottom())
            continue;
        for (int y = top; y <= r.bottom(); y += 7) {
            for (int x = r.left(); x <= r.right(); x += 7)
                ASSERT_TRUE(covered(x, y)) << x << ", " << y;
        }
        // Steps of 7 can miss the far edges: with columns 0 to 9 only 0 and 7 are sampled. The
        // corners are therefore checked on their own.
        for (const QPoint corner : {QPoint(r.left(), top), QPoint(r.right(), top),
                                    QPoint(r.left(), r.bottom()), r.bottomRight()})
            ASSERT_TRUE(covered(corner.x(), corner.y())) << corner.x() << ", " << corner.y();
    }
    EXPECT_TRUE(area.intersects(added.front()));
    area.clear();
    EXPECT_TRUE(area.empty());
    EXPECT_FALSE(area.intersects(added.front()));
}

}  // namespace
