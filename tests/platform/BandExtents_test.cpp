// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "platform/canvas/repaint/BandExtents.h"

namespace {

struct Run {
    int y;
    int left;
    int right;
};

std::vector<QRect> extentsOf(const std::vector<Run>& runs, BandExtents<4>& extents)
{
    extents.cover(runs);
    std::vector<QRect> rects;
    extents.forEach([&](const QRect& r) { rects.push_back(r); });
    return rects;
}

struct ExtentCase {
    const char* name;
    std::vector<Run> runs;
    std::vector<QRect> expected;  // top band first
};

const ExtentCase kCases[] = {
    {"Nothing", {}, {}},
    {"OneRun", {{5, 3, 9}}, {QRect(QPoint(3, 5), QPoint(9, 5))}},
    // A wedge narrowing downwards, its runs out of order: each band as wide as its widest
    // run, and as high as the rows its runs are on.
    {"AWedgeInAnyOrder",
     {{6, 4, 12}, {2, 0, 20}, {3, 1, 18}, {9, 8, 9}, {4, 2, 16}, {5, 3, 14}, {7, 5, 10}},
     {QRect(QPoint(0, 2), QPoint(20, 3)), QRect(QPoint(2, 4), QPoint(16, 7)),
      QRect(QPoint(8, 9), QPoint(9, 9))}},
    // A band between the runs holds nothing and gives no rectangle.
    {"ABandLeftOut", {{1, 5, 6}, {13, 2, 3}},
     {QRect(QPoint(5, 1), QPoint(6, 1)), QRect(QPoint(2, 13), QPoint(3, 13))}},
};

class BandExtentsCases : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(BandExtentsCases, CoverEachBandByTheRunsInIt)
{
    BandExtents<4> extents;
    EXPECT_EQ(extentsOf(GetParam().runs, extents), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Platform, BandExtentsCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The extents are kept between covers only until the next: a fill marks its own runs alone.
TEST(BandExtents, ACoverForgetsTheRunsBefore)
{
    BandExtents<4> extents;
    extentsOf({{0, 0, 50}, {30, 0, 50}}, extents);
    EXPECT_EQ(extentsOf({{17, 4, 5}}, extents),
              std::vector<QRect>{QRect(QPoint(4, 17), QPoint(5, 17))});
}

}  // namespace
