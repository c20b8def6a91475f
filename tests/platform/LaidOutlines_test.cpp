// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/LaidOutlines.h"
#include "platform/canvas/OverlayPainting.h"
#include "support/PaintedLine.h"

namespace {

constexpr int kWidth = 878, kHeight = 630;

struct Circle {
    std::string name;
    float left, top, size;
    int borderWidth;
    QPoint device;  // where the painter moves canvas pixels to
};

void PrintTo(const Circle& c, std::ostream* os) { *os << c.name; }

class LaidCircle : public ::testing::TestWithParam<Circle> {
protected:
    LaidCircle()
    {
        const Circle& c = GetParam();
        circle.setCorner(c.left, c.top);
        circle.setWidth(c.size);
        circle.setHeight(c.size);
    }

    QRect canvasOnDevice() const { return QRect(GetParam().device, QSize(kWidth, kHeight)); }

    // The circle painted on a device larger than the canvas, clipped to the canvas, as the
    // screen's painter paints it; then the canvas's part of the device.
    QImage paintedOnDevice() const
    {
        QImage device(kWidth + 100, kHeight + 100, QImage::Format_RGB32);
        device.fill(0xFFFFFF);
        QPainter p(&device);
        p.translate(GetParam().device);
        p.setClipRect(QRect(0, 0, kWidth, kHeight));
        p.setRenderHint(QPainter::Antialiasing, false);
        paintShape(p, circle);
        p.end();
        return device.copy(canvasOnDevice());
    }

    // The held circle painted onto a white device within the canvas, the canvas's part of it.
    QImage laid()
    {
        QImage device(kWidth + 100, kHeight + 100, QImage::Format_RGB32);
        device.fill(0xFFFFFF);
        outlines.paintOnto(device, circle, GetParam().device, {canvasOnDevice()});
        return device.copy(canvasOnDevice());
    }

    Canvas canvas{kWidth, kHeight, 0xFFFFFF};
    ShapeOverlay& circle = canvas.addShape(
        1, {ShapeOverlay::Form::CircleOutline, 0x000000, GetParam().borderWidth, 0});
    LaidOutlines outlines{QRect(0, 0, kWidth, kHeight)};
};

TEST_P(LaidCircle, IsHeldOnItsSecondPaintRunningAtTheSamePlace)
{
    const Circle& c = GetParam();
    outlines.painted(circle, c.device, canvasOnDevice(), 1);
    EXPECT_FALSE(outlines.holds(circle, c.device));
    outlines.painted(circle, c.device, canvasOnDevice(), 3);
    EXPECT_FALSE(outlines.holds(circle, c.device)) << "painted twice, but not running";
    outlines.painted(circle, c.device, canvasOnDevice(), 4);
    EXPECT_TRUE(outlines.holds(circle, c.device));
    EXPECT_FALSE(outlines.holds(circle, c.device + QPoint(1, 0)));
    circle.setWidth(c.size + 1);
    EXPECT_FALSE(outlines.holds(circle, c.device));
}

TEST_P(LaidCircle, HasThePixelsThePainterGivesIt)
{
    const Circle& c = GetParam();
    outlines.painted(circle, c.device, canvasOnDevice(), 1);
    outlines.painted(circle, c.device, canvasOnDevice(), 2);
    ASSERT_TRUE(outlines.holds(circle, c.device));
    const QImage expected = paintedOnDevice();
    const QImage got = laid();
    ASSERT_NE(expected, QImage(kWidth, kHeight, QImage::Format_RGB32));
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            differing += expected.pixel(x, y) != got.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

// Painted within a part of the device, the held circle leaves every other pixel as it was.
TEST_P(LaidCircle, PaintsNothingOutsideTheAreaItIsGiven)
{
    const Circle& c = GetParam();
    outlines.painted(circle, c.device, canvasOnDevice(), 1);
    outlines.painted(circle, c.device, canvasOnDevice(), 2);
    QImage device(kWidth + 100, kHeight + 100, QImage::Format_RGB32);
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x)
            device.setPixel(x, y, static_cast<QRgb>(0xFF000000u | (x * 7919 + y * 104729)));
    const QImage before = device.copy();
    const QRect leftHalf(canvasOnDevice().topLeft(), QSize(kWidth / 2, kHeight));
    outlines.paintOnto(device, circle, c.device, {leftHalf});
    const QImage expected = paintedOnDevice();
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x) {
            const QPoint at(x, y);
            const bool outline = canvasOnDevice().contains(at)
                && expected.pixel(at - canvasOnDevice().topLeft()) != 0xFFFFFFFFu;
            ASSERT_EQ(device.pixel(at),
                      leftHalf.contains(at) && outline
                          ? expected.pixel(at - canvasOnDevice().topLeft())
                          : before.pixel(at))
                << x << "," << y;
        }
}

// The start-up ring, the smallest and the largest radius the handle allows, fractional
// corners and sizes, partly off the canvas, a 1-pixel outline; seen through the screen's
// painter (canvas at 18, 58 in the window, inside a 2-pixel border) and through a grab's.
INSTANTIATE_TEST_SUITE_P(
    Circles, LaidCircle,
    ::testing::Values(Circle{"startUp", 287, 163, 300, 4, {20, 60}},
                      Circle{"startUpGrabbed", 287, 163, 300, 4, {2, 2}},
                      Circle{"smallest", 362, 238, 150, 4, {20, 60}},
                      Circle{"largest", 163, 39, 548, 4, {20, 60}},
                      Circle{"fractional", 300.37f, 120.62f, 401.25f, 4, {20, 60}},
                      Circle{"partlyOff", -120.5f, 400.25f, 500, 4, {20, 60}},
                      Circle{"thin", 250.5f, 100.5f, 333.5f, 1, {20, 60}}),
    [](const auto& info) { return info.param.name; });

struct Line {
    std::string name;
    float x1, y1, x2, y2;
    int width;
};

void PrintTo(const Line& l, std::ostream* os) { *os << l.name; }

class LaidLine : public ::testing::TestWithParam<Line> {};

// Lines are painted from their pixels as circles are: the same pixels as the painter's.
TEST_P(LaidLine, HasThePixelsThePainterGivesIt)
{
    const Line& l = GetParam();
    const QPoint device(20, 60);
    Canvas canvas{kWidth, kHeight, 0xFFFFFF};
    LineOverlay& line = canvas.addLine(1, 0x0000FF, l.width);
    line.setEnds(l.x1, l.y1, l.x2, l.y2);
    LaidOutlines outlines{QRect(0, 0, kWidth, kHeight)};
    const QRect canvasOnDevice(device, QSize(kWidth, kHeight));
    outlines.painted(line, device, canvasOnDevice, 1);
    outlines.painted(line, device, canvasOnDevice, 2);
    ASSERT_TRUE(outlines.holds(line, device));

    const QSize deviceSize(kWidth + 100, kHeight + 100);
    QImage laid(deviceSize, QImage::Format_RGB32);
    laid.fill(0xFFFFFF);
    outlines.paintOnto(laid, line, device, {canvasOnDevice});
    EXPECT_EQ(laid.copy(canvasOnDevice),
              lineAsPainted(line, deviceSize, device, QSize(kWidth, kHeight)));
}

// The radii O to A and O to B, a chord, a line across the canvas's edge, fractional ends, a
// straight line drawn to a point far beyond the canvas.
INSTANTIATE_TEST_SUITE_P(
    Lines, LaidLine,
    ::testing::Values(Line{"radius", 437, 313, 316.8f, 401.3f, 3},
                      Line{"chord", 316.8f, 401.3f, 557.2f, 401.3f, 4},
                      Line{"steep", 437.5f, 12.25f, 441.75f, 600.5f, 3},
                      Line{"acrossTheEdge", -40, 100, 300.5f, 700, 4},
                      Line{"thin", 100.3f, 100.6f, 700.2f, 500.9f, 1},
                      Line{"toAFarPoint", 524, 497, 61, -1e7f, 4}),
    [](const auto& info) { return info.param.name; });

}  // namespace

namespace {

// At the resolution of a canvas shown at twice its size an outline is held as the pixels the
// painter gives it at that scale.
TEST(LaidOutlinesAtScaleTwo, HoldTheWideCircleAsThePainterPaintsIt)
{
    const OnDevice device(QPoint(36, 116), 2);
    Canvas canvas{kWidth, kHeight, 0xFFFFFF};
    ShapeOverlay& circle =
        canvas.addShape(1, {ShapeOverlay::Form::CircleOutline, 0x000000, 4, 0});
    circle.setCorner(287.5f, 163.25f);
    circle.setWidth(300);
    circle.setHeight(300);
    LaidOutlines outlines{QRect(0, 0, kWidth, kHeight)};
    const QRect canvasOnDevice(device.shift, QSize(2 * kWidth, 2 * kHeight));
    outlines.painted(circle, device, canvasOnDevice, 1);
    outlines.painted(circle, device, canvasOnDevice, 2);
    ASSERT_TRUE(outlines.holds(circle, device));
    EXPECT_FALSE(outlines.holds(circle, OnDevice(device.shift, 1)));

    QImage onDevice(2 * kWidth + 100, 2 * kHeight + 200, QImage::Format_RGB32);
    onDevice.fill(0xFFFFFF);
    QPainter p(&onDevice);
    p.setTransform(device.transform());
    p.setClipRect(QRect(0, 0, kWidth, kHeight));
    paintShape(p, circle);
    p.end();
    QImage laid(onDevice.size(), QImage::Format_RGB32);
    laid.fill(0xFFFFFF);
    outlines.paintOnto(laid, circle, device, {canvasOnDevice});
    const QImage expected = onDevice.copy(canvasOnDevice);
    QImage white(2 * kWidth, 2 * kHeight, QImage::Format_RGB32);
    white.fill(0xFFFFFF);
    ASSERT_NE(expected, white);
    EXPECT_EQ(laid.copy(canvasOnDevice), expected);
}

}  // namespace
