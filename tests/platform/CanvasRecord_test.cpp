// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasWidget.h"
#include "support/SolidFill.h"

namespace {

constexpr Rgb kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00;

Rgb rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

class CanvasRecordTest : public ::testing::Test {
protected:
    // The canvas laid out at `factor` of its own size, as the window does.
    void scaleTo(qreal factor)
    {
        const int border = CanvasWidget::border;
        canvas.widget().layOut(factor, QRect(0, 0, qRound((200 + 2 * border) * factor),
                                             qRound((150 + 2 * border) * factor)));
    }

    Canvas canvas{200, 150, kWhite};
};

// A change of scale draws every mark since the last clear anew at the new resolution: back at
// scale one the image has the very pixels it had.
TEST_F(CanvasRecordTest, AChangeOfScaleDrawsTheMarksAnew)
{
    canvas.setDrawWidth(1);
    canvas.circle(100, 75, 40, palette::blue);
    fillFrom(canvas, 100, 75, palette::blue, palette::red);
    canvas.circle(100, 75, 40, palette::white);
    canvas.setDrawWidth(3);
    canvas.line(10, 140, 190, 120, palette::green);
    const QImage before = canvas.widget().image().copy();

    scaleTo(2);
    const QImage& twice = canvas.widget().image();
    ASSERT_EQ(twice.size(), QSize(400, 300));
    EXPECT_EQ(rgb(twice, 200, 150), kRed);
    EXPECT_EQ(canvas.pixel(100, 75), kRed);
    EXPECT_EQ(canvas.pixel(100, 130), kGreen);
    scaleTo(1);
    EXPECT_EQ(canvas.widget().image(), before);
}

// Beyond the record's bound a change of scale resamples the image once, smoothly: the marks
// are kept, their edges blended; a clear starts a new record.
TEST_F(CanvasRecordTest, BeyondItsBoundTheRecordGivesWayToOneResampling)
{
    canvas.setDrawWidth(20);
    for (int i = 0; i < 200001; ++i)
        canvas.line(60, 75, 140, 75, palette::red);
    scaleTo(2);
    const QImage& twice = canvas.widget().image();
    ASSERT_EQ(twice.size(), QSize(400, 300));
    EXPECT_EQ(rgb(twice, 200, 150), kRed);
    EXPECT_EQ(rgb(twice, 200, 20), kWhite);
    bool blended = false;
    for (int y = 0; y < twice.height(); ++y) {
        const Rgb c = rgb(twice, 200, y);
        blended |= c != kRed && c != kWhite;
    }
    EXPECT_TRUE(blended);

    canvas.clear();
    canvas.setDrawWidth(1);
    canvas.line(10, 10, 190, 140, palette::red);
    scaleTo(3);
    for (int y = 0; y < canvas.widget().image().height(); ++y)
        for (int x = 0; x < canvas.widget().image().width(); x += 7) {
            const Rgb c = rgb(canvas.widget().image(), x, y);
            ASSERT_TRUE(c == kRed || c == kWhite) << x << "," << y;
        }
}

// Contents laid down again are a new image to the mark painter: what it knew of the outlines
// it drew since the clear holds no more, and a fill without a clear between finds its boundary
// in the image laid down, as the plain fill does.
TEST(CanvasContents, LaidDownAgainTheyAreANewImageToTheFills)
{
    Canvas canvas(878, 630, kWhite);
    const int border = CanvasWidget::border;
    // At scale two the circle's runs are few beside the disc: the fill looks among them.
    canvas.widget().layOut(2, QRect(0, 0, (878 + 2 * border) * 2, (630 + 2 * border) * 2));
    canvas.setDrawWidth(1);
    canvas.clear();
    canvas.circle(439, 315, 300, palette::red);  // seen again below: known by its runs there
    canvas.clear();
    const auto blank = canvas.contents(nullptr);
    canvas.circle(439, 315, 300, palette::red);
    canvas.restore(*blank);
    fillFrom(canvas, 439, 315, palette::red, palette::green);
    EXPECT_EQ(canvas.pixel(10, 10), kGreen) << "the fill kept to a circle no longer there";
}

}  // namespace
