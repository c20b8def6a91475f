// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/canvas/repaint/RectSet.h"

namespace {

bool covered(const RectSet<16>& set, const QRect& r)
{
    for (const QRect& held : set) {
        if (held.contains(r))
            return true;
    }
    return false;
}

TEST(RectSet, CoversEveryRectangleAddedWithinItsCapacity)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> at(-50, 900), size(1, 60);
    RectSet<16> set;
    std::vector<QRect> added;
    for (int i = 0; i < 2000; ++i) {
        added.emplace_back(at(random), at(random), size(random), size(random));
        set.add(added.back());
        ASSERT_LE(set.end() - set.begin(), 16);
    }
    for (const QRect& r : added)
        EXPECT_TRUE(covered(set, r)) << r.x() << ", " << r.y();
}

// A rectangle that finds no room joins the one with which it adds the least area.
TEST(RectSet, JoinsANewcomerToItsNearestNeighbour)
{
    RectSet<2> set;
    set.add(QRect(0, 0, 10, 10));
    set.add(QRect(100, 100, 10, 10));
    set.add(QRect(12, 0, 10, 10));
    const std::vector<QRect> held(set.begin(), set.end());
    EXPECT_EQ(held, (std::vector<QRect>{QRect(0, 0, 22, 10), QRect(100, 100, 10, 10)}));
    set.add(QRect(5, 2, 3, 3));  // within one held already: nothing changes
    EXPECT_EQ(std::vector<QRect>(set.begin(), set.end()), held);
    set.add(QRect(90, 90, 40, 40));  // swallows one held: takes its place
    EXPECT_EQ(std::vector<QRect>(set.begin(), set.end()),
              (std::vector<QRect>{QRect(0, 0, 22, 10), QRect(90, 90, 40, 40)}));
}

// With no room for a newcomer far away, the two neighbours already held merge, not the newcomer
// with one of them across the gap between.
TEST(RectSet, MergesTheTwoNearestWhereverTheyAre)
{
    struct Case {
        const char* name;
        std::vector<QRect> held;
        QRect added;
        std::vector<QRect> expected;
    };
    const Case cases[] = {
        {"neighboursHeldMergeForAFarNewcomer",
         {QRect(0, 0, 10, 10), QRect(11, 0, 10, 10)},
         QRect(200, 0, 10, 10),
         {QRect(0, 0, 21, 10), QRect(200, 0, 10, 10)}},
        {"overlappingPairMergesBeforeATouchingNewcomer",
         {QRect(0, 0, 16, 32), QRect(2, 0, 16, 32)},
         QRect(400, 0, 60, 1),
         {QRect(0, 0, 18, 32), QRect(400, 0, 60, 1)}},
        {"newcomerJoinsItsNeighbour",
         {QRect(0, 0, 10, 10), QRect(500, 0, 10, 10)},
         QRect(12, 0, 10, 10),
         {QRect(0, 0, 22, 10), QRect(500, 0, 10, 10)}},
    };
    for (const Case& c : cases) {
        RectSet<2> set;
        for (const QRect& r : c.held)
            set.add(r);
        set.add(c.added);
        std::vector<QRect> held(set.begin(), set.end());
        std::sort(held.begin(), held.end(),
                  [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
        EXPECT_EQ(held, c.expected) << c.name;
    }
}

}  // namespace
