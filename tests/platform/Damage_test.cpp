// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QRegion>
#include <vector>

#include "platform/canvas/repaint/Damage.h"

namespace {

QRegion flushed(Damage& damage, qreal ratio)
{
    QRegion told;
    damage.flush(ratio, QPoint(0, 0), [&](const QRegion& area) { told = area; });
    return told;
}

}  // namespace

// What changed in one band of rows is told as tall as the band, never beyond the limits, so
// that the region has one row of rectangles for the band.
TEST(Damage, TellsEachBandWholeRowsWithinTheLimits)
{
    Damage damage;
    const QRect limits(0, 0, 878, 630);
    const std::vector<QRect> changed = {QRect(10, 40, 8, 5), QRect(300, 50, 8, 3),
                                        QRect(600, 620, 20, 20)};
    for (const QRect& r : changed)
        damage.add(r, limits);
    const QRegion told = flushed(damage, 1);
    for (const QRect& r : changed)
        EXPECT_TRUE(told.contains(r & limits)) << r.x();
    for (const QRect& r : told) {
        EXPECT_TRUE(limits.contains(r));
        EXPECT_TRUE(r.top() % Damage::kBandRows == 0) << r.y();
        EXPECT_TRUE(r.bottom() == limits.bottom() || (r.bottom() + 1) % Damage::kBandRows == 0)
            << r.y() << "+" << r.height();
    }
    EXPECT_EQ(told.rectCount(), 3);
    EXPECT_TRUE(flushed(damage, 1).isEmpty());  // told once
}

// At a whole ratio of device pixels to the widget's, a widget pixel is whole device pixels: the
// area told is exactly what covers the change. At any other ratio it has a pixel's margin.
TEST(Damage, WidgetAreaIsExactAtAWholeRatio)
{
    struct Case {
        qreal ratio;
        QRect image, widget;
    };
    const Case cases[] = {
        {1, QRect(3, 5, 7, 9), QRect(13, 25, 7, 9)},
        {2, QRect(4, 6, 8, 10), QRect(12, 23, 4, 5)},
        {2, QRect(5, 7, 2, 2), QRect(12, 23, 2, 2)},
        {1.5, QRect(3, 3, 3, 3), QRect(11, 21, 4, 4)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(widgetArea(c.image, c.ratio, QPoint(10, 20)), c.widget) << c.ratio;
}
