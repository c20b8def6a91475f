// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/canvas/repaint/RegionOf.h"

namespace {

QRegion unitedOneByOne(const std::vector<QRect>& rects)
{
    QRegion region;
    for (const QRect& r : rects)
        region += r;
    return region;
}

// The region is the union of the rectangles, and its own rectangles neither overlap nor
// touch side by side, as a region's bands must.
void expectSameAsUnion(const std::vector<QRect>& rects)
{
    const QRegion built = regionOf(rects);
    EXPECT_TRUE((built ^ unitedOneByOne(rects)).isEmpty());
    const std::vector<QRect> bands(built.begin(), built.end());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        for (std::size_t j = i + 1; j < bands.size(); ++j) {
            EXPECT_FALSE(bands[i].intersects(bands[j])) << i << " " << j;
            if (bands[i].top() == bands[j].top()) {
                EXPECT_EQ(bands[i].height(), bands[j].height());
                EXPECT_NE(bands[i].right() + 1, bands[j].left());
            }
        }
    }
}

TEST(RegionOf, IsTheUnionOfManyRandomRectangles)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> at(-30, 900), size(0, 120), count(1, 200);
    for (int round = 0; round < 40; ++round) {
        std::vector<QRect> rects(count(random));
        for (QRect& r : rects)
            r = QRect(at(random), at(random), size(random), size(random));
        expectSameAsUnion(rects);
    }
}

TEST(RegionOf, HandlesTheCasesAtItsEdges)
{
    const std::vector<std::vector<QRect>> cases = {
        {},
        {QRect()},
        {QRect(5, 5, 10, 10)},
        {QRect(0, 0, 10, 10), QRect(10, 0, 10, 10)},       // side by side
        {QRect(0, 0, 10, 10), QRect(0, 10, 10, 10)},       // one above the other
        {QRect(0, 0, 10, 10), QRect(2, 2, 3, 3)},          // one inside the other
        {QRect(0, 0, 10, 30), QRect(20, 10, 10, 5)},       // a band in the middle
        {QRect(0, 0, 10, 10), QRect(0, 20, 10, 10)},       // a gap between
    };
    for (const std::vector<QRect>& rects : cases)
        expectSameAsUnion(rects);
}

// Stacked rectangles of the same columns make one rectangle, as a region built by hand has.
TEST(RegionOf, KeepsOneRectangleWhereTheColumnsStayTheSame)
{
    EXPECT_EQ(regionOf({QRect(0, 0, 10, 10), QRect(0, 10, 10, 10), QRect(0, 5, 10, 2)})
                  .rectCount(),
              1);
}

}  // namespace
