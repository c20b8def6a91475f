// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/OverlayPainting.h"
#include "platform/canvas/repaint/RingSpans.h"

namespace {

// Checks circles drawn as rings, first their spans and then their pixels. The span test compares
// what forEachRingSpan reports with Ring::holds asked pixel by pixel. The circle tests paint a
// shape through paintShape onto a white image and compare that picture with paintRingsOnto, with a
// clipped painter and with a stroke by Qt itself. In both groups a case's name becomes part of its
// test's name.
struct RingCase {
    std::string name;
    Ring ring;
    QRect area;
};

void PrintTo(const RingCase& c, std::ostream* os) { *os << c.name; }

class RingSpans : public ::testing::TestWithParam<RingCase> {};

// The spans hold exactly the ring's pixels within the area, each once, left to right in a row
// and rows from the top.
TEST_P(RingSpans, HoldExactlyTheRingsPixelsWithinTheArea)
{
    const RingCase& c = GetParam();
    std::vector<std::vector<bool>> got(c.area.height(), std::vector<bool>(c.area.width()));
    // Starting one row above the area makes the first span count as a new row, so lastEnd is not
    // read before a span has set it.
    int lastRow = c.area.top() - 1, lastEnd = 0;
    forEachRingSpan(c.ring, c.area, [&](int y, int first, int last) {
        // A failed ASSERT leaves only this lambda, so the walk over the spans goes on. The bounds
        // come first because got is indexed with these coordinates below.
        ASSERT_TRUE(c.area.contains(first, y) && c.area.contains(last, y)) << y;
        ASSERT_LE(first, last);
        ASSERT_GE(y, lastRow);
        if (y == lastRow) {
            // Spans that touch are an error too: after 3..5 the next one in the row may start at
            // 7, but not at 6.
            ASSERT_GT(first, lastEnd + 1) << "spans of a row apart, in order";
        }
        lastRow = y;
        lastEnd = last;
        for (int x = first; x <= last; ++x)
            got[y - c.area.top()][x - c.area.left()] = true;
    });
    int held = 0;
    for (int y = c.area.top(); y <= c.area.bottom(); ++y)
        for (int x = c.area.left(); x <= c.area.right(); ++x) {
            ASSERT_EQ(got[y - c.area.top()][x - c.area.left()], c.ring.holds(x, y))
                << x << "," << y;
            held += c.ring.holds(x, y) ? 1 : 0;
        }
    // Cases with "none" in their name may hold no pixel. The others must hold some, or two empty
    // sets would pass as equal.
    if (c.name.find("none") == std::string::npos) {
        EXPECT_GT(held, 0) << "the case shows nothing";
    }
}

// In the far larger case the outer edge reaches x = -90000.5 + 90108 = 107.5 and the inner one
// 99.5, so a thin band crosses the area. In the hole case the area's corners lie about 71 from the
// centre, well within the inner radius of 150.
INSTANTIATE_TEST_SUITE_P(
    Cases, RingSpans,
    ::testing::Values(
        RingCase{"wide", Ring{{250.25, 180.75}, 246, 254}, QRect(0, 0, 520, 440)},
        RingCase{"from_the_centre", Ring{{30.5, 30.5}, 0, 9.5}, QRect(0, 0, 64, 64)},
        RingCase{"thin_and_off_grid", Ring{{100.37, 60.91}, 49.2, 50.4}, QRect(0, 0, 220, 140)},
        RingCase{"cut_by_the_area", Ring{{0, 0}, 100, 108}, QRect(-30, 20, 200, 60)},
        RingCase{"far_larger_than_the_area", Ring{{-90000.5, 300.2}, 90100, 90108},
                 QRect(0, 0, 300, 600)},
        RingCase{"none_in_the_hole", Ring{{200, 200}, 150, 158}, QRect(150, 150, 100, 100)},
        RingCase{"none_outside", Ring{{200, 200}, 150, 158}, QRect(0, 0, 40, 40)},
        RingCase{"none_empty", Ring{{20, 20}, 10, 10}, QRect(0, 0, 40, 40)}),
    [](const auto& info) { return info.param.name; });

struct CircleCase {
    std::string name;
    ShapeOverlay::Style style;
    float left, top, size;
    qreal scale;
};

void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.name; }

class WideCircle : public ::testing::TestWithParam<CircleCase> {
protected:
    WideCircle()
    {
        const CircleCase& c = GetParam();
        shape.setCorner(c.left, c.top);
        shape.setWidth(c.size);
        shape.setHeight(c.size);
    }

    // Maps x to scale * x + 7 and y to scale * y + 3, so a left edge of 175 at scale 2 lands on
    // 357.
    QTransform device() const { return QTransform(GetParam().scale, 0, 0, GetParam().scale, 7, 3); }

    // The circle as a painter mapping canvas pixels onto the device so paints it, within `clip`.
    QImage painted(const QRect& clip, QImage::Format format = QImage::Format_RGB32) const
    {
        QImage image(kSize, kSize, format);
        image.fill(Qt::white);
        QPainter p(&image);
        // The clip is set before the transform, so it counts in device pixels. Set afterwards, a
        // left edge of 120 at scale 2 would move to 247.
        p.setClipRect(clip);
        p.setTransform(device());
        paintShape(p, shape);
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // Holds the largest case, whose right edge is at 2 * (175 + 251) + 7 = 859.
    static constexpr int kSize = 900;
    // Must be declared before shape, whose initialiser calls addShape on it.
    Canvas canvas{400, 400, 0xFFFFFF};
    ShapeOverlay& shape = canvas.addShape(1, GetParam().style);
};

// Written straight onto the screen's image within some areas, the circle has the pixels the
// painter gives it there, and leaves every other pixel alone.
TEST_P(WideCircle, OnTheScreenHasThePaintersPixelsWithinTheAreasAlone)
{
    ASSERT_TRUE(paintsAsRings(shape, GetParam().scale));
    const QRect whole(0, 0, kSize, kSize);
    const QImage expected = painted(whole);
    ASSERT_NE(expected, QImage(kSize, kSize, QImage::Format_RGB32)) << "the case paints nothing";
    // as a repaint gives them: bands of rows, some with more than one rectangle
    const std::vector<QRect> areas = {QRect(0, 0, kSize, 200), QRect(300, 250, 97, 400),
                                      QRect(520, 250, 60, 400), QRect(0, 700, 90, 10)};
    // Ends at row 619, so it cuts the two middle areas short and leaves out the one at row 700
    // altogether.
    const QRect drawingArea(0, 0, kSize, 620);
    QImage screen(kSize, kSize, QImage::Format_RGB32);
    screen.fill(0x123456);
    paintRingsOnto(screen, shape, device(), areas, drawingArea);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool within = drawingArea.contains(x, y)
                && std::any_of(areas.begin(), areas.end(),
                               [&](const QRect& a) { return a.contains(x, y); });
            // White in the reference means the circle left the pixel alone, which works because no
            // case paints in white. The inside of an outline must therefore keep the screen's
            // colour.
            const QRgb want = within && expected.pixel(x, y) != 0xFFFFFFFFu ? expected.pixel(x, y)
                                                                            : 0xFF123456u;
            ASSERT_EQ(screen.pixel(x, y), want) << x << "," << y;
        }
}

// The painter's clip holds, on any image a painter may paint on, and the pixels are the same.
TEST_P(WideCircle, KeepsToThePaintersClipOnEveryImage)
{
    const QRect clip(120, 80, 300, 250);
    const QImage clipped = painted(clip), whole = painted(QRect(0, 0, kSize, kSize));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            ASSERT_EQ(clipped.pixel(x, y), clip.contains(x, y) ? whole.pixel(x, y) : 0xFFFFFFFFu);
    EXPECT_EQ(painted(clip, QImage::Format_ARGB32_Premultiplied), clipped);
}

// The border lies inside the box and where Qt's own stroke puts it, give or take the stroke's
// rounding at its edges.
TEST_P(WideCircle, LooksAsQtStrokesIt)
{
    const CircleCase& c = GetParam();
    const QImage ours = painted(QRect(0, 0, kSize, kSize));
    QImage qt(kSize, kSize, QImage::Format_RGB32);
    qt.fill(Qt::white);
    QPainter p(&qt);
    p.setTransform(device());
    p.setPen(QPen(QColor::fromRgb(c.style.border), c.style.borderWidth));
    p.setBrush(c.style.form == ShapeOverlay::Form::FilledCircle
                   ? QBrush(QColor::fromRgb(c.style.fill))
                   : QBrush(Qt::NoBrush));
    // A pen is centred on its path, so the path is drawn in by half the border. A box from 175 to
    // 426 with a border of 4 gives a path from 176.5 to 423.5, the half pixel moving both edges
    // alike.
    const qreal inset = c.style.borderWidth / 2.0;
    const QRectF box(std::lround(c.left), std::lround(c.top), c.size, c.size);
    p.drawEllipse(box.adjusted(inset - 0.5, inset - 0.5, -inset - 0.5, -inset - 0.5));
    p.end();
    const QRect onDevice = device().mapRect(box).toAlignedRect();
    // This count hides the fixture's painted() from here on, so the picture has to be taken before
    // it.
    int painted = 0, differing = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool inked = ours.pixel(x, y) != 0xFFFFFFFFu;
            if (inked) {
                ASSERT_TRUE(onDevice.adjusted(-1, -1, 1, 1).contains(x, y)) << x << "," << y;
            }
            painted += inked ? 1 : 0;
            differing += ours.pixel(x, y) != qt.pixel(x, y) ? 1 : 0;
        }
    ASSERT_GT(painted, 0);
    // The tenth is a whole-number division: with 254 painted pixels up to 24 may differ.
    EXPECT_LT(differing, painted / 10) << painted;
}

const ShapeOverlay::Style kOutline{ShapeOverlay::Form::CircleOutline, 0x000000, 4, 0};
const ShapeOverlay::Style kDot{ShapeOverlay::Form::FilledCircle, 0xFF0000, 1, 0xFF0000};
const ShapeOverlay::Style kRimmedDot{ShapeOverlay::Form::FilledCircle, 0x0000FF, 3, 0x00FF00};

INSTANTIATE_TEST_SUITE_P(
    Cases, WideCircle,
    ::testing::Values(CircleCase{"outline_at_two", kOutline, 175, 75, 251, 2},
                      CircleCase{"outline_at_one", kOutline, 20.4f, 30.6f, 300, 1},
                      CircleCase{"outline_at_one_and_a_half", kOutline, 40, 50, 200, 1.5},
                      CircleCase{"dot_at_two", kDot, 100, 120, 9, 2},
                      CircleCase{"rimmed_dot_at_one_and_a_third", kRimmedDot, 60, 70, 41, 1.3}),
    [](const auto& info) { return info.param.name; });

}  // namespace
