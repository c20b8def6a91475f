// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Colour.h"
#include "platform/canvas/CanvasMarks.h"

namespace {

constexpr int kWidth = 878, kHeight = 630;
constexpr int kRed = palette::red;

struct Outlines {
    std::string name;
    qreal scale;
    int width;
};

void PrintTo(const Outlines& o, std::ostream* os) { *os << o.name; }

// Lines and circles of the figure and beyond it: large and tiny, whole and fractional,
// steep and flat, and some that leave the image.
std::vector<CanvasMark> marks(int width)
{
    using K = CanvasMark::Kind;
    std::vector<CanvasMark> all;
    for (float r : {0.5f, 1.0f, 7.5f, 22.0f, 30.0f, 142.0f, 249.0f, 274.0f, 330.0f})
        all.push_back({K::Circle, width, kRed, 0, 425.0f, 325.0f, r, 0});
    all.push_back({K::Circle, width, kRed, 0, 233.37f, 101.81f, 30.0f, 0});
    all.push_back({K::Circle, width, kRed, 0, 5.5f, 620.25f, 30.0f, 0});
    all.push_back({K::Line, width, kRed, 0, 425.0f, 325.0f, 675.0f, 325.0f});
    all.push_back({K::Line, width, kRed, 0, 425.0f, 325.0f, 248.22f, 148.91f});
    all.push_back({K::Line, width, kRed, 0, 181.4f, 400.1f, 191.7f, 600.1f});
    all.push_back({K::Line, width, kRed, 0, 101.0f, 77.25f, 301.0f, 80.5f});
    all.push_back({K::Line, width, kRed, 0, -40.0f, 12.0f, 900.0f, 650.0f});
    all.push_back({K::Line, width, kRed, 0, 300.0f, 300.0f, 300.0f, 300.0f});
    return all;
}

// What the toolkit's painter itself draws for a mark: the pen as wide as the mark, at least a
// device pixel, with round ends, no antialiasing, through the canvas's scaling.
QImage paintedByTheToolkit(const CanvasMark& m, qreal scale)
{
    QImage image(qRound(kWidth * scale), qRound(kHeight * scale), QImage::Format_RGB32);
    image.fill(0xFFFFFFFF);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (scale != 1)
        p.setTransform(QTransform::fromScale(scale, scale));
    QPen pen(QColor::fromRgb(paletteColour(m.colour)), std::max<qreal>(m.width, 1 / scale));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    if (m.kind == CanvasMark::Kind::Circle)
        p.drawEllipse(QPointF(m.x1, m.y1), qreal(m.x2), qreal(m.x2));
    else
        p.drawLine(QPointF(m.x1, m.y1), QPointF(m.x2, m.y2));
    return image;
}

class MarkOutlines : public ::testing::TestWithParam<Outlines> {};

// The mark painter keeps the pixels of the outlines it drew and draws them again from those:
// each outline, drawn after all the others, has exactly the toolkit's pixels, and every pixel
// lies within the pieces that tell where it may lie.
TEST_P(MarkOutlines, HaveTheToolkitsOwnPixelsDrawnAgainAndAfterOthers)
{
    const Outlines& o = GetParam();
    const std::vector<CanvasMark> all = marks(o.width);
    MarkPainter painter;
    for (int round = 0; round < 2; ++round) {
        for (const CanvasMark& m : all) {
            const QImage expected = paintedByTheToolkit(m, o.scale);
            QImage image(expected.size(), QImage::Format_RGB32);
            image.fill(0xFFFFFFFF);
            painter.begin(image, o.scale);
            const std::vector<QRect> pieces = painter.drawOutline(m);
            painter.end();
            ASSERT_EQ(image, expected) << "round " << round << ", mark at " << m.x1 << ", "
                                       << m.y1 << " to " << m.x2 << ", " << m.y2;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) == 0xFFFFFFFFu)
                        continue;
                    const bool covered = std::any_of(
                        pieces.begin(), pieces.end(), [&](const QRect& r) { return r.contains(x, y); });
                    ASSERT_TRUE(covered) << "pixel " << x << ", " << y << " outside the pieces";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, MarkOutlines,
                         ::testing::Values(Outlines{"one", 1, 1}, Outlines{"oneWide", 1, 3},
                                           Outlines{"oneAndAHalf", 1.5, 1},
                                           Outlines{"two", 2, 1}, Outlines{"twoWide", 2, 2},
                                           Outlines{"half", 0.5, 1}),
                         [](const auto& info) { return info.param.name; });

// A line to a point a million pixels away is cut far beyond the image, where the painter
// still places it truly: it comes back with the same pixels, all within its pieces, and leaves
// nothing behind for the next outline.
TEST(MarkPainter, ALineToAFarPointIsPaintedTrulyAndLeavesNothingBehind)
{
    using K = CanvasMark::Kind;
    const CanvasMark far{K::Line, 4, kRed, 0, 524.0f, 497.0f, 61.0f, -1.0e6f};
    const CanvasMark next{K::Circle, 1, kRed, 0, 425.0f, 325.0f, 249.0f, 0};
    MarkPainter painter;
    std::vector<QImage> rounds;
    for (int round = 0; round < 2; ++round) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(0xFFFFFFFF);
        painter.begin(image, 1);
        const std::vector<QRect> pieces = painter.drawOutline(far);
        painter.end();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (image.pixel(x, y) == 0xFFFFFFFFu)
                    continue;
                ASSERT_TRUE(std::any_of(pieces.begin(), pieces.end(),
                                        [&](const QRect& r) { return r.contains(x, y); }))
                    << "pixel " << x << ", " << y << " outside the pieces";
            }
        }
        rounds.push_back(image);
    }
    EXPECT_EQ(rounds[0], rounds[1]);
    EXPECT_NE(rounds[0].pixel(524, 100), 0xFFFFFFFFu) << "the line is not where it runs";
    for (int round = 0; round < 2; ++round) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(0xFFFFFFFF);
        painter.begin(image, 1);
        painter.draw(next);
        painter.end();
        EXPECT_EQ(image, paintedByTheToolkit(next, 1)) << "round " << round;
    }
}

}  // namespace
