// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasWidget.h"
#include "support/SolidFill.h"

namespace {

constexpr Rgb kWhite = 0xFFFFFF, kGrey = 0x808080, kRed = 0xFF0000, kGreen = 0x00FF00;

class CanvasTest : public ::testing::Test {
protected:
    // Counts exact matches in the canvas image itself. Overlays are not part of that image, so
    // they never add to the count.
    int count(Rgb colour) const
    {
        int n = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                n += canvas.pixel(x, y) == colour ? 1 : 0;
        return n;
    }
    int all() const { return canvas.width() * canvas.height(); }

    // What the canvas shows: the image with the overlays above it.
    QImage shown()
    {
        // The picture has the size of the canvas without its border, so its coordinates are those
        // of canvas.pixel and the two can be compared directly.
        QImage picture(canvas.width(), canvas.height(), QImage::Format_RGB32);
        QPainter painter(&picture);
        canvas.widget().paintContents(painter, picture.rect());
        return picture;
    }

    Canvas canvas{200, 150, kWhite};
};

struct HalfDisc {
    std::string name;
    float x, y, radius;
};

void PrintTo(const HalfDisc& c, std::ostream* os) { *os << c.name; }

class BoundariesRedrawnInWhite : public CanvasTest, public ::testing::WithParamInterface<HalfDisc> {};

// The painter's way: outline, fill from inside, outline again in white.
TEST_P(BoundariesRedrawnInWhite, LeaveOnlyTheFilledInside)
{
    const auto [name, x, y, r] = GetParam();
    canvas.setDrawWidth(1);
    canvas.circle(x, y, r, 8);
    // The chord reaches 5 pixels past the circle on both sides, from 65 to 135 in the first case,
    // so the two halves of the disc are closed off from each other.
    canvas.line(x - r - 5, y, x + r + 5, y, 8);
    // The seed is halfway between the centre and the top of the circle, clear of both outlines. In
    // all three cases it rounds to (100, 60).
    fillFrom(canvas, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y - r / 2)),
             8, 12);
    // White must cover the very pixels the grey outline took, so position, radius and width are
    // the same as before. A single pixel of difference would leave grey behind and fail the first
    // count.
    canvas.circle(x, y, r, 15);
    canvas.line(x - r - 5, y, x + r + 5, y, 15);

    EXPECT_EQ(count(kGrey), 0);
    // Red and white together make up the whole image, so a blended edge pixel of any other shade
    // fails here.
    EXPECT_EQ(count(kRed) + count(kWhite), all());
    // Red exactly in the upper half of the disc, up to the erased outlines.
    for (int py = 0; py < canvas.height(); ++py) {
        for (int px = 0; px < canvas.width(); ++px) {
            const double fromCentre = std::hypot(px - x, py - y);
            const bool red = canvas.pixel(px, py) == kRed;
            // The outlines leave a margin that is not checked. With radius 30 at row 75, pixels
            // nearer than 28.5 and above row 73.5 must be red, those beyond 31 or below row 75
            // must not, and the ones between may be either.
            if (fromCentre < r - 1.5 && py < y - 1.5) {
                EXPECT_TRUE(red) << px << "," << py;
            }
            if (fromCentre > r + 1 || py > y) {
                EXPECT_FALSE(red) << px << "," << py;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Platform, BoundariesRedrawnInWhite,
                         ::testing::Values(HalfDisc{"WholePixels", 100, 75, 30},
                                           HalfDisc{"Fractional", 100.4f, 74.6f, 29.5f},
                                           HalfDisc{"Halves", 99.5f, 75.5f, 30.5f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CanvasTest, ClearMakesTheImageWhite)
{
    canvas.setDrawWidth(6);
    canvas.line(10, 10, 190, 140, 0);
    canvas.circle(100, 75, 40, 9);
    fillFrom(canvas, 100, 75, 9, 10);
    // Without this check the test would also pass if the fill had painted nothing to clear.
    ASSERT_GT(count(kGreen), 0);
    canvas.clear();
    EXPECT_EQ(count(kWhite), all());
}

TEST_F(CanvasTest, FillPaintsNothingWhileTheFillStyleIsTransparent)
{
    canvas.circle(100, 75, 20, 0);
    // A colour alone does not make the fill paint: nothing here changes the fill style, which is
    // still transparent.
    canvas.setFillColour(12);
    canvas.floodFill(100, 75, 0);
    EXPECT_EQ(count(kRed), 0);
}

TEST_F(CanvasTest, ClearAndFillNeitherSeeNorChangeTheOverlays)
{
    LineOverlay& overlay = canvas.addLine(1, kGreen, 3);
    overlay.setEnds(20, 75, 180, 75);
    // The overlay is visible by now, yet the image under it is still wholly white.
    ASSERT_EQ(count(kWhite), all());

    canvas.circle(100, 75, 40, 0);
    fillFrom(canvas, 100, 60, 0, 12);
    // The fill crossed the overlay's line into the lower half of the disc.
    EXPECT_EQ(canvas.pixel(100, 90), kRed);
    // This pixel lies under the overlay: the image holds red here while the picture shown below
    // has the overlay's green.
    EXPECT_EQ(canvas.pixel(100, 75), kRed);
    canvas.clear();

    EXPECT_EQ(count(kWhite), all());
    EXPECT_TRUE(overlay.visible());
    EXPECT_EQ(overlay.x1(), 20);
    EXPECT_EQ(overlay.y1(), 75);
    EXPECT_EQ(overlay.x2(), 180);
    EXPECT_EQ(overlay.y2(), 75);
    EXPECT_EQ(overlay.colour(), kGreen);
    // An RGB32 pixel carries 0xFF in its top byte, which the mask removes before the comparison
    // with a plain RGB value.
    EXPECT_EQ(shown().pixel(100, 75) & 0xFFFFFFu, kGreen);
    EXPECT_EQ(shown().pixel(100, 90) & 0xFFFFFFu, kWhite);
}

TEST_F(CanvasTest, ANewArrayMemberCopiesItsModelAndStartsHidden)
{
    LineOverlay& model = canvas.addLine(1, kRed, 4);
    // The model is read again after this call, so adding an overlay must not move the earlier
    // ones: both references have to stay valid.
    LineOverlay& member = canvas.addLineLike(model, 1);
    EXPECT_EQ(member.colour(), kRed);
    EXPECT_EQ(member.width(), 4);
    EXPECT_FALSE(member.visible());
    EXPECT_TRUE(model.visible());
}

// Pointer events reach the handlers with the buttons as 1 left, 2 right, 4 middle, and the
// position in canvas pixels, measured inside the border.
TEST_F(CanvasTest, PointerEventsArriveInCanvasPixels)
{
    struct Delivered {
        char kind;
        int button;
        float x, y;
        // Positions are compared exactly. That works because the halves and quarters used here
        // have exact float values.
        bool operator==(const Delivered&) const = default;
    };
    std::vector<Delivered> delivered;
    canvas.onPointerDown([&](int b, float x, float y) { delivered.push_back({'d', b, x, y}); });
    canvas.onPointerMove([&](int b, float x, float y) { delivered.push_back({'m', b, x, y}); });
    canvas.onPointerUp([&](int b, float x, float y) { delivered.push_back({'u', b, x, y}); });

    const float border = CanvasWidget::border;
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        // As in Qt's own events, a press counts its button among those held and a release no
        // longer does.
        QMouseEvent event(type, at, canvas.widget().mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas.widget(), &event);
    };
    send(QEvent::MouseButtonPress, {12.5, 20.25}, Qt::LeftButton, Qt::LeftButton);
    // A move has no button of its own, so the handler gets the held ones added up: left 1 and
    // right 2 make 3. The release after it reports just the right button, 2, though the left is
    // still held.
    send(QEvent::MouseMove, {40, 30}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    send(QEvent::MouseButtonRelease, {41, 31}, Qt::RightButton, Qt::LeftButton);
    // The last event falls on the first pixel inside the border, which is the origin of the
    // canvas.
    send(QEvent::MouseButtonPress, {2, 2}, Qt::MiddleButton, Qt::MiddleButton);

    const std::vector<Delivered> expected = {{'d', 1, 12.5f - border, 20.25f - border},
                                             {'m', 3, 40 - border, 30 - border},
                                             {'u', 2, 41 - border, 31 - border},
                                             {'d', 4, 0, 0}};
    EXPECT_TRUE(delivered == expected);
}

}  // namespace

// A handler may ask for the description more than once on its way (each readout it writes
// does): it is built once, after the handler, from the last request, and only then given.
TEST_F(CanvasTest, TheDescriptionIsBuiltOnceAfterTheHandler)
{
    int firstBuilt = 0, lastBuilt = 0;
    canvas.setAccessibleDescription([&] {
        ++firstBuilt;
        return std::string("半径 250");
    });
    canvas.setAccessibleDescription([&] {
        ++lastBuilt;
        return std::string("半径 251");
    });
    // Still empty after both requests: the text is set only when posted events are delivered,
    // which the test does by hand because no event loop runs here.
    EXPECT_EQ(canvas.widget().accessibleDescription(), QString());
    QCoreApplication::sendPostedEvents();
    // The second request replaced the first before delivery, so the first builder never runs.
    EXPECT_EQ(firstBuilt, 0);
    EXPECT_EQ(lastBuilt, 1);
    EXPECT_EQ(canvas.widget().accessibleDescription(), QString::fromUtf8("半径 251"));
}
