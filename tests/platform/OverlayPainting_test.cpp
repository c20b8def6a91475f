// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/OverlayPainting.h"
#include "support/PaintedLine.h"

namespace {

struct Caption {
    std::string name;
    FontSpec font;
    std::string text;
};

void PrintTo(const Caption& c, std::ostream* os) { *os << c.name; }

const FontSpec kLetter{Face::Mincho, 21.75, true};
const FontSpec kNumber{Face::Mincho, 9.75, true};
const FontSpec kName{Face::Gothic, 12, false};

// The label's text laid out anew, as the painter draws it where a caption is not laid out once.
QImage textDrawnAnew(const LabelOverlay& label, QPointF offset, qreal scale = 1)
{
    QImage image(qRound(160 * scale), qRound(60 * scale), QImage::Format_RGB32);
    image.fill(0x00FF00);
    QPainter p(&image);
    p.translate(offset);
    p.scale(scale, scale);
    const QRectF box(label.left(), label.top(), label.size().width, label.size().height);
    p.fillRect(box, QColor::fromRgb(label.style().background));
    p.setPen(QColor::fromRgb(label.style().text));
    p.setFont(cachedFont(label.style().font));
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
               QString::fromStdString(label.caption()));
    return image;
}

QImage paintedLabel(const LabelOverlay& label, QPointF offset, LaidOutCaptions& captions,
                    qreal scale = 1)
{
    QImage image(qRound(160 * scale), qRound(60 * scale), QImage::Format_RGB32);
    image.fill(0x00FF00);
    QPainter p(&image);
    p.translate(offset);
    p.scale(scale, scale);
    paintLabel(p, label, label.style().text, captions);
    return image;
}

class LabelText : public ::testing::TestWithParam<Caption> {
protected:
    Canvas canvas{160, 60, 0xFFFFFF};
    LaidOutCaptions captions;
};

TEST_P(LabelText, LaidOutOnceGivesThePixelsOfTextLaidOutAnew)
{
    LabelOverlay& label = canvas.addLabel(1, {GetParam().font, 0x000000, 0xFFFFFF});
    label.setCorner(20, 10);
    label.setCaption(GetParam().text);
    for (const QPointF offset : {QPointF(0, 0), QPointF(2, 2), QPointF(0.25, 0.5),
                                 QPointF(0.75, 0.25)}) {
        EXPECT_EQ(paintedLabel(label, offset, captions), textDrawnAnew(label, offset))
            << "offset " << offset.x() << ", " << offset.y();
    }
}

// On a canvas shown at another scale: twice its size, full screen on 1920 x 1080, a projector
// that fits the window to a small screen; the scale changing between paints too.
TEST_P(LabelText, LaidOutOnceAtAnyScaleGivesThePixelsOfTextLaidOutAnew)
{
    LabelOverlay& label = canvas.addLabel(1, {GetParam().font, 0x000000, 0xFFFFFF});
    label.setCorner(20, 10);
    label.setCaption(GetParam().text);
    for (const qreal scale : {2.0, 1080.0 / 700, 2.0, 0.75}) {
        for (const QPointF offset : {QPointF(0, 0), QPointF(3, 1)})
            EXPECT_EQ(paintedLabel(label, offset, captions, scale),
                      textDrawnAnew(label, offset, scale))
                << "scale " << scale << ", offset " << offset.x() << ", " << offset.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Captions, LabelText,
    ::testing::Values(Caption{"letterP", kLetter, "Ｐ"}, Caption{"letterO", kLetter, "O"},
                      Caption{"number", kNumber, "5"},
                      Caption{"name", kName, "名前：山田 花子"},
                      Caption{"markup", kName, "名前：<b>x</b> &amp; <img src=x>"},
                      Caption{"lineBreak", kName, "名前：一行目\n二行目\r三"},
                      Caption{"separator", kName, "名前：a\u2028b"},
                      Caption{"empty", kName, ""}),
    [](const auto& info) { return info.param.name; });

TEST(LaidOutCaptions, FollowACaptionThatChanges)
{
    Canvas canvas{160, 60, 0xFFFFFF};
    LaidOutCaptions captions;
    LabelOverlay& label = canvas.addLabel(1, {kLetter, 0x000000, 0xFFFFFF});
    label.setCorner(20, 10);
    for (const char* text : {"Ｐ", "Ａ", "Ｐ"}) {
        label.setCaption(text);
        EXPECT_EQ(paintedLabel(label, {}, captions), textDrawnAnew(label, {})) << text;
    }
}

// Lines from the canvas to points far beyond it, as a pointer dragged far off the window
// draws them, and one whose both ends lie far off.
struct FarLine {
    std::string name;
    float x1, y1, x2, y2;
    int width;
};

void PrintTo(const FarLine& l, std::ostream* os) { *os << l.name; }

class LineToAFarPoint : public ::testing::TestWithParam<FarLine> {
protected:
    static constexpr int kWidth = 878, kHeight = 630;
    Canvas canvas{kWidth, kHeight, 0xFFFFFF};

    // The canvas area of a device the painter meets the canvas on at `place`.
    QImage painted(const LineOverlay& line, QSize device, QPoint place)
    {
        return lineAsPainted(line, device, place, QSize(kWidth, kHeight));
    }
};

// Every pixel of it lies where its footprint marks it, so that a repaint of what it covered
// takes it away whole; and every device that shows the canvas gets the same pixels.
TEST_P(LineToAFarPoint, IsPaintedWithinItsFootprintAlikeOnEveryDevice)
{
    const FarLine& l = GetParam();
    LineOverlay& line = canvas.addLine(1, 0xFF0000, l.width);
    line.setEnds(l.x1, l.y1, l.x2, l.y2);
    QRegion footprint;
    markFootprint(line.footprint(), QRect(0, 0, kWidth, kHeight), 1,
                  [&](const QRect& r) { footprint += r; });
    const QImage alone = painted(line, QSize(kWidth, kHeight), {});
    int shown = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (alone.pixel(x, y) == 0xFFFFFFFFu)
                continue;
            ++shown;
            ASSERT_TRUE(footprint.contains(QPoint(x, y))) << "at " << x << ", " << y;
        }
    EXPECT_GT(shown, 200) << "too little of the line is shown";
    EXPECT_EQ(painted(line, QSize(1014, 700), QPoint(18, 58)), alone) << "in a window";
    EXPECT_EQ(painted(line, QSize(kWidth + 400, kHeight + 3), QPoint(397, 1)), alone)
        << "further on";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineToAFarPoint,
    ::testing::Values(FarLine{"upwards", 524, 497, 61, -1e7f, 4},
                      FarLine{"aslant", 600, 400, -1e9f, -1e9f, 4},
                      FarLine{"aslantThin", 600, 400, 2e6f, -1e6f, 1},
                      FarLine{"bothEndsFar", -1e6f, 200, 1e6f, 260, 4}),
    [](const auto& info) { return info.param.name; });

}  // namespace
