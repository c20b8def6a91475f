// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <gtest/gtest.h>

#include <functional>

#include "platform/output/FlatPainting.h"

namespace {

// Replays recorded painting through playFlat and judges it by pixels. record() catches the painter
// calls in a QPicture, and played() puts them on a white image under one fixed transform, directly
// or flat. Opaque painting must match the direct playing exactly. For the rest the backdrop is
// mint while the image is white, so a colour mixed with the white underneath does not pass for one
// mixed with the backdrop.
const QColor kMint(0xC0, 0xFF, 0xC0);

QPicture record(const std::function<void(QPainter&)>& paint)
{
    QPicture picture;
    QPainter recorder(&picture);
    paint(recorder);
    // The recording is finished by end(), so it has to come before the picture is handed out.
    recorder.end();
    return picture;
}

// The picture played on a white image, directly or flat, moved and scaled as a page is.
QImage played(const QPicture& picture, bool flat)
{
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(20, 10);
    painter.scale(1.5, 1.5);
    if (flat)
        playFlat(painter, picture, kMint);
    else
        painter.drawPicture(0, 0, picture);
    return image;
}

// Opaque painting of every kind, under turns, clips, saved and restored states.
void paintOpaque(QPainter& p)
{
    p.setPen(QPen(Qt::darkBlue, 3));
    p.drawLine(0, 0, 100, 60);
    p.save();
    p.translate(50, 20);
    p.rotate(30);
    p.setClipRect(0, 0, 40, 30);
    p.fillRect(-10, -10, 80, 80, Qt::red);
    p.restore();
    QPainterPath round;
    round.addEllipse(60, 40, 50, 30);
    p.setClipPath(round);
    p.fillRect(0, 0, 200, 200, Qt::darkGreen);
    p.setClipping(false);
    p.setBrush(Qt::yellow);
    const QPointF corners[] = {{10, 60}, {40, 90}, {5, 95}};
    p.drawPolygon(corners, 3);
    p.drawPolyline(corners, 3);
    QImage small(8, 6, QImage::Format_RGB32);
    small.fill(Qt::magenta);
    p.drawImage(QRectF(120, 5, 16, 12), small);
    p.setPen(Qt::black);
    p.drawText(QPointF(5, 20), QStringLiteral("名前：x"));
}

TEST(FlatPainting, PlaysOpaquePaintingAsItIs)
{
    const QPicture picture = record(paintOpaque);
    EXPECT_EQ(played(picture, true), played(picture, false));
}

// Whatever would let the paper show through is laid onto the backdrop, and a shading is
// filled in its middle colour.
TEST(FlatPainting, LaysWhatIsNotOpaqueOntoTheBackdrop)
{
    // The mean of the colour and the backdrop, rounded up. Blue gives (0+192+1)/2 = 96,
    // (0+255+1)/2 = 128 and (255+192+1)/2 = 224; over white it would be near 128, 128, 255.
    const auto halfOver = [](QColor c) {
        return qRgb((c.red() + kMint.red() + 1) / 2, (c.green() + kMint.green() + 1) / 2,
                    (c.blue() + kMint.blue() + 1) / 2);
    };
    QLinearGradient redToBlue(0, 0, 40, 0);
    redToBlue.setColorAt(0, Qt::red);
    redToBlue.setColorAt(1, Qt::blue);
    QImage halfRed(10, 10, QImage::Format_ARGB32);
    halfRed.fill(QColor(255, 0, 0, 128));
    struct Case {
        const char* what;
        std::function<void(QPainter&)> paint;  // into the square 0, 0 to 40, 40
        QRgb flat;
    };
    const Case cases[] = {
        {"a half transparent colour", [](QPainter& p) {
             p.fillRect(0, 0, 40, 40, QColor(0, 0, 255, 128));
         }, halfOver(Qt::blue)},
        {"an opacity of one half", [](QPainter& p) {
             p.setOpacity(0.5);
             p.fillRect(0, 0, 40, 40, Qt::blue);
         }, halfOver(Qt::blue)},
        {"a half transparent image", [&](QPainter& p) {
             p.drawImage(QRect(0, 0, 40, 40), halfRed);
         }, halfOver(Qt::red)},
        {"a gradient", [&](QPainter& p) { p.fillRect(0, 0, 40, 40, redToBlue); },
         qRgb(128, 0, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage image = played(record(c.paint), true);
        // Scaled by 1.5 and moved by 20, 10, the square covers 20 to 80 across and 10 to 70 down.
        // Both points lie 5 pixels inside opposite corners, so a gradient still shaded would
        // differ between them.
        for (const QPoint at : {QPoint(25, 15), QPoint(75, 65)}) {
            const QRgb pixel = image.pixel(at);
            // An alpha of 128 is slightly more than half of 255, and blending rounds, hence the
            // margin of 2.
            EXPECT_NEAR(qRed(pixel), qRed(c.flat), 2);
            EXPECT_NEAR(qGreen(pixel), qGreen(c.flat), 2);
            EXPECT_NEAR(qBlue(pixel), qBlue(c.flat), 2);
        }
    }
}

}  // namespace
