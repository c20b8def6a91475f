// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QPainter>
#include <set>

#include "platform/canvas/CanvasWidget.h"
#include "platform/canvas/OverlayPainting.h"
#include "support/DisplayBoxes.h"
#include "support/Fixture.h"

namespace {

constexpr Rgb kWhite = 0xFFFFFF, kRed = 0xFF0000;

Rgb rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

// The figure after a drag of P with every display box ticked and a memo stroke across it.
class RenderFigureTest : public WindowTest {
protected:
    void SetUp() override
    {
        tickEveryDisplayBox(f);
        drag(static_cast<float>(s.px), static_cast<float>(s.py), 300, 100);
        f.Command3.click();
        drag(100, 500, 300, 520);
        f.Command3.click();
    }

    QImage rendered(qreal scale, bool forExport)
    {
        const CanvasWidget& canvas = f.gamen.widget();
        QImage picture(qRound(canvas.canvasWidth() * scale),
                       qRound(canvas.canvasHeight() * scale), QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        painter.scale(scale, scale);
        canvas.renderFigure(painter, scale, forExport);
        return picture;
    }

    QImage shown()
    {
        QImage picture(f.gamen.width(), f.gamen.height(), QImage::Format_RGB32);
        QPainter painter(&picture);
        f.gamen.widget().paintContents(painter, picture.rect());
        return picture;
    }
};

TEST_F(RenderFigureTest, AtScaleOneTheFigureIsWhatTheCanvasShows)
{
    EXPECT_TRUE(rendered(1, false) == shown());
}

// At twice the size the marks are drawn anew at twice the resolution: every image pixel keeps
// a palette colour (no blend), and the red of the memo stroke and the wedges covers four times
// the pixels, give or take the edges, which step by one pixel, not two.
TEST_F(RenderFigureTest, AtScaleTwoTheMarksAreDrawnAnewAtTwiceTheResolution)
{
    const QImage one = f.gamen.widget().figureImage(1);
    const QImage two = f.gamen.widget().figureImage(2);
    ASSERT_EQ(two.size(), one.size() * 2);
    const auto count = [](const QImage& image, Rgb colour) {
        long n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += rgb(image, x, y) == colour ? 1 : 0;
        return n;
    };
    const long red1 = count(one, kRed), red2 = count(two, kRed);
    ASSERT_GT(red1, 500);
    EXPECT_NEAR(static_cast<double>(red2) / red1, 4.0, 0.4);
    // Somewhere an edge of the marks steps by a single device pixel: a block of two by two
    // whose pixels are not all of one colour.
    int mixedBlocks = 0;
    for (int y = 0; y + 1 < two.height(); y += 2)
        for (int x = 0; x + 1 < two.width(); x += 2) {
            const Rgb c = rgb(two, x, y);
            mixedBlocks += c != rgb(two, x + 1, y) || c != rgb(two, x, y + 1)
                    || c != rgb(two, x + 1, y + 1)
                ? 1
                : 0;
        }
    EXPECT_GT(mixedBlocks, 100);
    std::set<Rgb> colours;
    for (int y = 0; y < two.height(); ++y)
        for (int x = 0; x < two.width(); ++x)
            colours.insert(rgb(two, x, y));
    for (Rgb c : colours) {
        bool inPalette = false;
        for (int i = 0; i < 16; ++i)
            inPalette |= paletteColour(i) == c;
        EXPECT_TRUE(inPalette) << std::hex << c;
    }
}

// An export leaves out the pupil's name, whatever colour it is printed in, the eraser's
// outline and the radius handle; the copy for the screen keeps them.
TEST_F(RenderFigureTest, AnExportLeavesOutTheNameTheEraserOutlineAndTheHandle)
{
    f.gamen.widget().setBlackText(&f.Label7);
    f.Label7.setCaption("山田");
    f.Shape1.setVisible(true);
    f.Shape1.setCorner(400, 300);
    const auto boxOf = [](const ShapeOverlay& shape) {
        return QRect(static_cast<int>(shape.left()), static_cast<int>(shape.top()),
                     static_cast<int>(shape.width()), static_cast<int>(shape.height()));
    };
    struct Case {
        const char* what;
        QRect area;
        Rgb colour;
    };
    const Case cases[] = {
        {"name", enclosing(f.Label7.bounds()), 0x000000},
        {"eraser outline", boxOf(f.Shape1), 0x000000},
        {"radius handle", boxOf(f.Shape3), 0x0000FF},
    };
    const auto count = [](const QImage& image, const QRect& area, Rgb colour) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += rgb(image, x, y) == colour ? 1 : 0;
        return n;
    };
    const QImage copy = rendered(1, false), exported = rendered(1, true);
    f.gamen.widget().setBlackText(nullptr);
    for (const Case& c : cases) {
        ASSERT_FALSE(c.area.isEmpty()) << c.what;
        EXPECT_GT(count(copy, c.area, c.colour), 5) << c.what;
        EXPECT_EQ(count(exported, c.area, c.colour), 0) << c.what;
    }
}

// The figure at another scale is the canvas's drawing area, painted whole: nothing of the
// black it is painted on shows through.
TEST_F(RenderFigureTest, AtAnyScaleTheWholeDrawingAreaIsPainted)
{
    for (qreal scale : {0.5, 1.5, 2.0, 3.0}) {
        const QImage picture = rendered(scale, true);
        int black = 0;
        for (int y = 0; y < picture.height(); y += 3)
            for (int x = 0; x < picture.width(); x += 3)
                black += rgb(picture, x, y) == 0 ? 1 : 0;
        // The black letters and lines of the figure, but no black border or margin.
        EXPECT_LT(black, picture.width() * picture.height() / 9 / 50) << scale;
        EXPECT_EQ(rgb(picture, picture.width() - 1, picture.height() - 1), kWhite) << scale;
    }
}

}  // namespace
