// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QPainter>
#include <set>

#include "platform/CanvasWidget.h"
#include "support/Fixture.h"

namespace {

// The canvas painted as a desktop scaled by `ratio` shows it: `area` in canvas pixels.
QImage paintedAt(const CanvasWidget& canvas, qreal ratio, const QRect& area)
{
    QImage device((area.size() * ratio).expandedTo({1, 1}), QImage::Format_RGB32);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::black);
    QPainter painter(&device);
    painter.translate(-area.topLeft());
    canvas.paintContents(painter, area);
    return device;
}

Rgb rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

class HighDpiTest : public WindowTest {
protected:
    // A thin red stroke where no overlay lies: only the image shows there.
    const QRect strokeArea{20, 30, 60, 30};

    void SetUp() override
    {
        f.gamen.setDrawWidth(1);
        f.gamen.line(22, 32, 77, 57, palette::red);
    }
};

TEST_F(HighDpiTest, AtScaleTwoEachImagePixelBecomesATwoByTwoBlockOfItsOwnColour)
{
    const QImage device = paintedAt(f.gamen.widget(), 2, strokeArea);
    int red = 0;
    for (int y = 0; y < strokeArea.height(); ++y) {
        for (int x = 0; x < strokeArea.width(); ++x) {
            const Rgb expected = pixel(strokeArea.left() + x, strokeArea.top() + y);
            red += expected == 0xFF0000 ? 1 : 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    ASSERT_EQ(rgb(device, 2 * x + dx, 2 * y + dy), expected) << x << "," << y;
        }
    }
    EXPECT_GT(red, 50);
}

TEST_F(HighDpiTest, AtScaleOneAndAHalfNoImageColourIsBlended)
{
    const QImage device = paintedAt(f.gamen.widget(), 1.5, strokeArea);
    std::set<Rgb> colours;
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x)
            colours.insert(rgb(device, x, y));
    EXPECT_EQ(colours, (std::set<Rgb>{0xFF0000, 0xFFFFFF}));
}

TEST_F(HighDpiTest, LettersAreDrawnFinerThanTheImagePixels)
{
    // The letter Ａ: were overlays drawn at canvas pixels and enlarged, every block would be
    // of one colour.
    const LabelOverlay& a = f.Label2(1);
    const QRect box(static_cast<int>(a.left()), static_cast<int>(a.top()),
                    static_cast<int>(a.size().width), static_cast<int>(a.size().height));
    const QImage device = paintedAt(f.gamen.widget(), 2, box);
    int mixedBlocks = 0;
    for (int y = 0; y + 1 < device.height(); y += 2)
        for (int x = 0; x + 1 < device.width(); x += 2) {
            const Rgb corner = rgb(device, x, y);
            mixedBlocks += corner != rgb(device, x + 1, y) || corner != rgb(device, x, y + 1)
                    || corner != rgb(device, x + 1, y + 1)
                ? 1
                : 0;
        }
    EXPECT_GT(mixedBlocks, 10);
}

}  // namespace
