// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/CanvasMarks.h"

#include <algorithm>
#include <cmath>

#include "platform/Colour.h"
#include "platform/canvas/repaint/Damage.h"
#include "platform/canvas/repaint/Pieces.h"
#include "platform/canvas/repaint/ImageRows.h"
#include "platform/canvas/repaint/Pixels.h"

namespace {

// Paints marks into an image by its device pixels. Between `begin` and `end` the painter points to
// an image it does not own; `draw` sends each mark to `fill` or `drawOutline`. An outline whose
// pixels are kept is written as runs, another goes through QPainter, and while the ink is known
// both are reported to it, so that a later fill can look for its boundary among them.
constexpr QRgb kOpaque = 0xFF000000u;
// The length of the pieces in which a line or circle is marked, in canvas pixels.
constexpr qreal kPiece = 16;

QRgb opaque(int colour) { return kOpaque | paletteColour(colour); }

// The painter draws straight into the image's memory: what is read there holds every mark
// drawn before.
PixelBuffer pixelsOf(QImage& image)
{
    // The stride is in pixels of four bytes, since a row may be padded beyond the width.
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            static_cast<int>(image.bytesPerLine() / 4)};
}

}  // namespace

QPoint devicePixel(int x, int y, qreal scale)
{
    if (scale == 1)
        return {x, y};
    // At scale 1.5 canvas pixel 1 gives floor(2.25) = 2. Rounding down, not towards zero, keeps
    // pixel -1 off the image: -0.75 gives -1, not 0.
    return {static_cast<int>(std::floor((x + 0.5) * scale)),
            static_cast<int>(std::floor((y + 0.5) * scale))};
}

void MarkPainter::begin(QImage& image, qreal scale)
{
    // Below scale one the pen's width depends on the scale, so the pen made for another scale is
    // dropped.
    if (scale != scale_)
        penWidth_ = 0;
    image_ = &image;
    scale_ = scale;
    outlines_.nextBatch();
}

void MarkPainter::imageIsBlank(QRgb background) { ink_.blank(kOpaque | background); }

void MarkPainter::imageChangedElsewhere() { ink_.forget(); }

void MarkPainter::end()
{
    // The painter is begun only when inactive, so left active it would go on painting on this
    // image after `begin` names another.
    if (painter_.isActive())
        painter_.end();
    image_ = nullptr;
}

void MarkPainter::paintThroughPainter(const CanvasMark& mark)
{
    if (!painter_.isActive()) {
        painter_.begin(image_);
        prepareForMarks(painter_, scale_);
    }
    QPen coloured = pen(mark.width);
    coloured.setColor(QColor::fromRgb(paletteColour(mark.colour)));
    painter_.setPen(coloured);
    strokeOutline(painter_, mark);
}

// Keeps the last pen and makes it anew only for another width. At scale 0.5 width 1 gives max(1,
// 2) = 2 canvas pixels, which is one device pixel.
const QPen& MarkPainter::pen(int width)
{
    if (penWidth_ != width) {
        // Below scale one a pen stays a device pixel wide at least: an outline with gaps
        // would let its fill run out.
        pen_ = QPen(Qt::white, std::max<qreal>(width, 1 / scale_));
        pen_.setCapStyle(Qt::RoundCap);
        pen_.setJoinStyle(Qt::RoundJoin);
        penWidth_ = width;
    }
    return pen_;
}

QRectF MarkPainter::canvasArea() const
{
    return QRectF(0, 0, image_->width() / scale_, image_->height() / scale_);
}

// A line is painted as far as this beyond the canvas at most: with an end a hundred thousand
// pixels away Qt strokes it a few pixels off its true place.
constexpr qreal kFarthest = 10000;

CanvasMark MarkPainter::withinReach(const CanvasMark& mark) const
{
    if (mark.kind != CanvasMark::Kind::Line)
        return mark;
    const QRectF within = canvasArea().adjusted(-kFarthest, -kFarthest, kFarthest, kFarthest);
    QPointF a(mark.x1, mark.y1), b(mark.x2, mark.y2);
    if (within.contains(a) && within.contains(b))
        return mark;
    CanvasMark cut = mark;
    // A line with nothing within reach shrinks to a point at (-10000, -10000), far off the image.
    if (!clipTo(within, a, b))
        b = a = within.topLeft();
    cut.x1 = static_cast<float>(a.x());
    cut.y1 = static_cast<float>(a.y());
    cut.x2 = static_cast<float>(b.x());
    cut.y2 = static_cast<float>(b.y());
    return cut;
}

const OutlinePixels::Outline& MarkPainter::outline(const CanvasMark& mark)
{
    return outlines_.of(mark, pen(mark.width), image_->size(), scale_,
                        [&] { return pieces(mark); });
}

std::vector<QRect> MarkPainter::pieces(const CanvasMark& mark) const
{
    std::vector<QRect> pieces;
    const auto add = [&](const QRectF& piece) {
        const QRect onImage = deviceArea(piece, scale_) & image_->rect();
        if (!onImage.isEmpty())
            pieces.push_back(onImage);
    };
    // Half the pen's width and one canvas pixel to spare: 2.5 for width 3.
    const qreal reach = mark.width / 2.0 + 1;
    if (mark.kind == CanvasMark::Kind::Line)
        forEachSegmentPiece(QPointF(mark.x1, mark.y1), QPointF(mark.x2, mark.y2), reach,
                            canvasArea(), kPiece, add);
    else
        forEachRimPiece(QPointF(mark.x1, mark.y1), mark.x2, reach, canvasArea(), kPiece, add);
    return pieces;
}

QRect MarkPainter::bounds(const CanvasMark& given) const
{
    const CanvasMark mark = withinReach(given);
    const qreal reach = mark.width / 2.0 + 1;
    // A line may run leftwards or upwards; unless normalized, its negative width or height would
    // make the widening below shrink it.
    const QRectF around = mark.kind == CanvasMark::Kind::Line
        ? QRectF(QPointF(mark.x1, mark.y1), QPointF(mark.x2, mark.y2)).normalized()
        : QRectF(mark.x1 - mark.x2, mark.y1 - mark.x2, 2 * mark.x2, 2 * mark.x2);
    return deviceArea(around.adjusted(-reach, -reach, reach, reach), scale_) & image_->rect();
}

void MarkPainter::draw(const CanvasMark& mark)
{
    if (mark.kind == CanvasMark::Kind::Fill)
        fill(mark);
    else
        drawOutline(mark);
}

const std::vector<QRect>& MarkPainter::drawOutline(const CanvasMark& given)
{
    const CanvasMark mark = withinReach(given);
    const OutlinePixels::Outline& drawn = outline(mark);
    const QRgb colour = opaque(mark.colour);
    // A run's right end is itself painted, hence the + 1: left 3 and right 5 cover three pixels.
    if (drawn.kept) {
        const ImageRows rows(*image_);
        for (const OutlinePixels::Run& run : drawn.runs) {
            QRgb* row = rows[run.y];
            fillPixels(row + run.left, row + run.right + 1, colour);
        }
    } else {
        paintThroughPainter(mark);
    }
    // The leading number, 1 for a circle and 0 for a line, tells apart two shapes whose other
    // numbers agree.
    if (ink_.known()) {
        // A circle seen once is not looked for: its pieces hold far more than its pixels.
        if (!drawn.kept && mark.kind == CanvasMark::Kind::Circle)
            ink_.unknown(colour);
        else
            ink_.outline({float(mark.kind == CanvasMark::Kind::Circle), mark.x1, mark.y1,
                          mark.x2, mark.y2, float(mark.width)},
                         colour, drawn.kept ? &drawn.runs : nullptr, drawn.pieces);
    }
    return drawn.pieces;
}

const std::vector<FloodFill::Run>& MarkPainter::fill(const CanvasMark& mark)
{
    // The seed is first cut to a whole canvas pixel: 7.9 becomes 7, which at scale 2 gives device
    // pixel 15.
    const QPoint seed = devicePixel(static_cast<int>(mark.x1), static_cast<int>(mark.y1), scale_);
    const PixelBuffer buffer = pixelsOf(*image_);
    const QRgb boundary = opaque(mark.boundary), colour = opaque(mark.colour);
    if (ink_.worthLookingAmong(boundary, seed)) {
        const KnownInk::Runs runs = ink_.runsOf(boundary, buffer);
        filler_.fillWithin(buffer, seed.x(), seed.y(), boundary, colour, runs.exact,
                           runs.mayHold);
    } else {
        filler_.fill(buffer, seed.x(), seed.y(), boundary, colour);
    }
    // Told only after the search, which needs the ink as it stood before this fill.
    ink_.unknown(colour, boundary);
    return filler_.runs();
}

QImage replayMarks(std::span<const CanvasMark> marks, QSize size, qreal scale, QRgb background)
{
    // At least one pixel each way, as a painter cannot begin on an empty image: 3 canvas pixels at
    // scale 0.1 round to 0 and become 1.
    QImage image(std::max(1, qRound(size.width() * scale)),
                 std::max(1, qRound(size.height() * scale)), QImage::Format_RGB32);
    image.fill(kOpaque | background);
    MarkPainter painter;
    painter.begin(image, scale);
    // The order matters, since a fill spreads according to what the marks before it left in the
    // image.
    for (const CanvasMark& mark : marks)
        painter.draw(mark);
    // Ended while the image is still in place, as the painter holds a pointer to it.
    painter.end();
    return image;
}
