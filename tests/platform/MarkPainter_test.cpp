// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <random>
#include <span>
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

// The mark painter keeps the pixels of the outlines it draws batch after batch and draws them
// again from those: each outline, drawn in every other batch with another between (kept from
// its third drawing on), has exactly the toolkit's pixels each time, and every pixel lies
// within the pieces that tell where it may lie.
TEST_P(MarkOutlines, HaveTheToolkitsOwnPixelsDrawnAgainAndAfterOthers)
{
    const Outlines& o = GetParam();
    const std::vector<CanvasMark> all = marks(o.width);
    MarkPainter painter;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (int round = 0; round < 8; ++round) {
            const CanvasMark& m = all[(i + round % 2) % all.size()];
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

// A figure's angle marks as the program draws them, each region outlined, filled from a seed
// inside it and outlined again in white: the band along the arc between two circles near the
// rim, the wedges at O and at a point P on the circle. Radius, arc (from a degree up), place
// of P and colour scheme at random; memo strokes of any colour, across it or not, beforehand.
class RandomFigure {
public:
    explicit RandomFigure(std::mt19937& random) : random_(random)
    {
        outside_ = random_() % 2 == 0;
        r_ = uniform(40, 330);
        a_ = uniform(0, 6.2832f);
        arc_ = random_() % 4 == 0 ? kDegree : uniform(kDegree, 6.2657f);
        p_ = a_ + arc_ + uniform(0.05f, 6.2f - arc_);
    }

    // A moved a little along the circle, as in a drag: the circles at O stay as they were.
    void moveA()
    {
        const float step = uniform(-0.05f, 0.05f);
        if (arc_ - step >= kDegree && arc_ - step < 6.2f) {
            a_ += step;
            arc_ -= step;
        }
    }

    std::vector<CanvasMark> marks()
    {
        marks_.clear();
        const int memos = static_cast<int>(random_() % 4);
        for (int m = 0; m < memos; ++m) {
            const int colours[] = {palette::black, palette::red, palette::blue, palette::grey};
            marks_.push_back({CanvasMark::Kind::Line, 1 + static_cast<int>(random_() % 3),
                              colours[random_() % 4], 0, uniform(150, 700), uniform(50, 600),
                              uniform(150, 700), uniform(50, 600)});
        }
        const int colourO = outside_ ? palette::blue : palette::grey;
        const int band = outside_ ? palette::red : palette::black;
        const float b = a_ + arc_, middle = a_ + arc_ / 2;
        const float ax = kOx + r_ * std::cos(a_), ay = kOy - r_ * std::sin(a_);
        const float bx = kOx + r_ * std::cos(b), by = kOy - r_ * std::sin(b);
        line(kOx, kOy, ax, ay, colourO);
        line(kOx, kOy, bx, by, colourO);
        sector(kOx, kOy, r_ - 1, middle, r_ - 4.5f, colourO, band);
        sector(kOx, kOy, r_ - 8, middle, r_ - 12, colourO, palette::white);
        sector(kOx, kOy, 30, middle, 15, colourO, colourO);
        line(kOx, kOy, ax, ay, palette::white);
        line(kOx, kOy, bx, by, palette::white);
        const float px = kOx + r_ * std::cos(p_), py = kOy - r_ * std::sin(p_);
        line(px, py, ax, ay, band);
        line(px, py, bx, by, band);
        const float toA = std::atan2(py - ay, ax - px), toB = std::atan2(py - by, bx - px);
        sector(px, py, 30, (toA + toB) / 2, 20, band, band);
        line(px, py, ax, ay, palette::white);
        line(px, py, bx, by, palette::white);
        return marks_;
    }

private:
    static constexpr float kOx = 425, kOy = 325, kDegree = 0.01745f;

    float uniform(float from, float to)
    {
        return std::uniform_real_distribution<float>(from, to)(random_);
    }
    void line(float x1, float y1, float x2, float y2, int colour)
    {
        marks_.push_back({CanvasMark::Kind::Line, 1, colour, 0, x1, y1, x2, y2});
    }
    void circle(float x, float y, float r, int colour)
    {
        marks_.push_back({CanvasMark::Kind::Circle, 1, colour, 0, x, y, r, 0});
    }
    // Outlined, filled from the seed at `reach` along `middle`, outlined white.
    void sector(float ox, float oy, float r, float middle, float reach, int boundary, int fill)
    {
        circle(ox, oy, r, boundary);
        marks_.push_back({CanvasMark::Kind::Fill, 1, fill, boundary,
                          std::round(ox + reach * std::cos(middle)),
                          std::round(oy - reach * std::sin(middle)), 0, 0});
        circle(ox, oy, r, palette::white);
    }

    std::mt19937& random_;
    std::vector<CanvasMark> marks_;
    bool outside_;
    float r_, a_, arc_, p_;
};

class MarksOnABlankImage : public ::testing::TestWithParam<qreal> {};

// Paints `marks` onto `image` made blank, the painter told so, as the canvas does after a clear.
void paintOnBlank(MarkPainter& painter, QImage& image, std::span<const CanvasMark> marks,
                  qreal scale = 1)
{
    image.fill(0xFFFFFFFF);
    painter.imageIsBlank(0xFFFFFF);
    painter.begin(image, scale);
    for (const CanvasMark& m : marks)
        painter.draw(m);
    painter.end();
}

// Told that the image is blank, the painter finds its fills' regions among the outlines it
// drew. Through drags of A (the lines painted afresh, the circles laid from their runs once
// they come back), with or without what was drawn before being cleared, the image holds what
// drawing the same marks anew the plain way gives.
TEST_P(MarksOnABlankImage, HoldWhatThePlainStepsPaint)
{
    const qreal scale = GetParam();
    std::mt19937 random(static_cast<unsigned>(scale * 10));
    MarkPainter lookingAlways(0), lookingWhereWorth;
    QImage image(qRound(kWidth * scale), qRound(kHeight * scale), QImage::Format_RGB32);
    for (int figure = 0; figure < 12; ++figure) {
        RandomFigure drawn(random);
        const bool keptBefore = figure % 3 == 2;  // each step drawn over what the last one left
        std::vector<CanvasMark> sinceBlank;
        for (int step = 0; step < 4; ++step) {
            drawn.moveA();
            const std::vector<CanvasMark> marks = drawn.marks();
            if (!keptBefore)
                sinceBlank.clear();
            sinceBlank.insert(sinceBlank.end(), marks.begin(), marks.end());
            const QImage expected = replayMarks(sinceBlank, {kWidth, kHeight}, scale, 0xFFFFFF);
            for (MarkPainter* painter : {&lookingAlways, &lookingWhereWorth}) {
                paintOnBlank(*painter, image, sinceBlank, scale);
                ASSERT_TRUE(image == expected)
                    << "figure " << figure << ", step " << step
                    << (painter == &lookingAlways ? ", looking always" : "");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, MarksOnABlankImage, ::testing::Values(0.5, 1.0, 1.5, 2.0, 3.0),
                         [](const auto& info) {
                             return "Times" + std::to_string(static_cast<int>(info.param * 10));
                         });

// A line looked for once in one colour, after another line crossed it, and then painted again
// in another colour: its crossing is of the new colour too, and the fill bounded by that
// colour does not run through it.
TEST(MarksOnABlankImage, AnOutlinePaintedAgainInAnotherColourIsLookedForAgain)
{
    using K = CanvasMark::Kind;
    const CanvasMark across{K::Line, 1, palette::red, 0, -5, 50, 205, 50};
    const CanvasMark marks[] = {
        across,
        {K::Line, 1, palette::white, 0, 100, 0, 100, 100},
        {K::Fill, 1, palette::grey, palette::red, 100, 20, 0, 0},
        {K::Line, 1, palette::blue, 0, -5, 50, 205, 50},
        {K::Fill, 1, palette::black, palette::blue, 100, 20, 0, 0},
    };
    const QImage expected = replayMarks(marks, {200, 100}, 1, 0xFFFFFF);
    ASSERT_NE(expected.pixel(100, 80), expected.pixel(100, 20)) << "the last fill ran through";
    QImage image(200, 100, QImage::Format_RGB32);
    MarkPainter painter(0);
    paintOnBlank(painter, image, marks);
    EXPECT_TRUE(image == expected);
}

// A line known by its runs, then crossed by a white one: the fill bounded by the line's colour
// runs through the crossing, as the plain fill does.
TEST(MarksOnABlankImage, AFillRunsThroughWhereAnotherColourCrossedItsBoundary)
{
    using K = CanvasMark::Kind;
    const CanvasMark across{K::Line, 1, palette::red, 0, -5, 50, 205, 50};
    const CanvasMark marks[] = {
        across,
        {K::Line, 1, palette::white, 0, 100, 0, 100, 100},
        {K::Fill, 1, palette::grey, palette::red, 100, 20, 0, 0},
    };
    const QImage expected = replayMarks(marks, {200, 100}, 1, 0xFFFFFF);
    ASSERT_EQ(expected.pixel(100, 80), expected.pixel(100, 20)) << "the fill did not run through";
    QImage image(200, 100, QImage::Format_RGB32);
    MarkPainter painter(0);
    // The line is known by its runs in the second round.
    paintOnBlank(painter, image, std::span(marks).first(1));
    paintOnBlank(painter, image, marks);
    EXPECT_TRUE(image == expected);
}

}  // namespace
