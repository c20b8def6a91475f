// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/repaint/ImageDifference.h"

namespace {

struct DifferenceCase {
    const char* name;
    std::vector<QPoint> changed;  // pixels given another colour in the second image
    QRect area;
    std::vector<QRect> expected;  // top band first
};

// Bands are kDifferenceBandRows = 16 rows high.
const DifferenceCase kCases[] = {
    {"NothingChanged", {}, QRect(0, 0, 64, 48), {}},
    {"OnePixel", {{10, 5}}, QRect(0, 0, 64, 48), {QRect(10, 5, 1, 1)}},
    {"TheFirstAndLastColumnsOfARow", {{0, 3}, {63, 3}}, QRect(0, 0, 64, 48),
     {QRect(0, 3, 64, 1)}},
    // Within a band the rectangle reaches from the first changed row to the last, and from
    // the leftmost change to the rightmost; each band has its own.
    {"TwoBands", {{4, 2}, {9, 7}, {30, 20}}, QRect(0, 0, 64, 48),
     {QRect(QPoint(4, 2), QPoint(9, 7)), QRect(30, 20, 1, 1)}},
    {"ABandWithoutChangeGivesNothing", {{1, 1}, {2, 40}}, QRect(0, 0, 64, 48),
     {QRect(1, 1, 1, 1), QRect(2, 40, 1, 1)}},
    // Only what lies within the area is looked at.
    {"OutsideTheArea", {{50, 10}, {12, 12}}, QRect(8, 8, 20, 20), {QRect(12, 12, 1, 1)}},
    {"AnAreaBeyondTheImage", {{63, 47}}, QRect(40, 40, 100, 100), {QRect(63, 47, 1, 1)}},
};

class ImageDifferences : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(ImageDifferences, CoverEachChangedPixelTightlyBandByBand)
{
    const DifferenceCase& c = GetParam();
    QImage before(64, 48, QImage::Format_RGB32);
    before.fill(0xFFFFFFFF);
    QImage now = before.copy();
    for (const QPoint& p : c.changed)
        now.setPixel(p, 0xFF0000FF);
    std::vector<QRect> found;
    findDifferences(now, before, c.area, found);
    EXPECT_EQ(found, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Platform, ImageDifferences, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// What is found is added to what the caller holds already.
TEST(ImageDifference, AddsToWhatIsThere)
{
    QImage before(32, 32, QImage::Format_RGB32);
    before.fill(0xFFFFFFFF);
    QImage now = before.copy();
    now.setPixel(3, 3, 0xFF000000);
    std::vector<QRect> found{QRect(0, 0, 1, 1)};
    findDifferences(now, before, now.rect(), found);
    EXPECT_EQ(found, (std::vector<QRect>{QRect(0, 0, 1, 1), QRect(3, 3, 1, 1)}));
}

}  // namespace
