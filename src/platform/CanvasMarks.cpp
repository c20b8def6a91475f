// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CanvasMarks.h"

#include <algorithm>
#include <cmath>

#include "platform/Colour.h"

namespace {

// Paints recorded lines, circles and fills into an image at a given scale. replayMarks makes the
// image, gives it the background and passes each mark in turn to a MarkPainter, which draws only
// between begin and end. The order counts, as a fill spreads over the pixels that earlier marks
// left. Drawing a mark returns the device rectangle it may have changed.
constexpr QRgb kOpaque = 0xFF000000u;

QRgb opaque(int colour) { return kOpaque | paletteColour(colour); }

}  // namespace

// Widens outward to whole pixels and then by one more on each side: 10 to 20 at scale 1.5 is 15 to
// 30 and gives 14 to 31.
QRect deviceArea(const QRectF& canvasArea, qreal scale)
{
    const QRectF device(canvasArea.left() * scale, canvasArea.top() * scale,
                        canvasArea.width() * scale, canvasArea.height() * scale);
    return device.toAlignedRect().adjusted(-1, -1, 1, 1);
}

QPoint devicePixel(int x, int y, qreal scale)
{
    if (scale == 1)
        return {x, y};
    // The middle of the canvas pixel is scaled, not its corner: at scale 1.5, 3 gives 3.5 * 1.5 =
    // 5.25 and so 5.
    return {static_cast<int>(std::floor((x + 0.5) * scale)),
            static_cast<int>(std::floor((y + 0.5) * scale))};
}

void MarkPainter::begin(QImage& image, qreal scale)
{
    // Below scale one a pen's width depends on the scale, so the pens are made anew; compared
    // before scale_ is overwritten.
    if (scale != scale_)
        penWidths_.fill(0);
    image_ = &image;
    scale_ = scale;
    painter_.begin(&image);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBrush(Qt::NoBrush);
    if (scale != 1)
        painter_.setTransform(QTransform::fromScale(scale, scale));
}

void MarkPainter::end()
{
    painter_.end();
    image_ = nullptr;
}

const QPen& MarkPainter::pen(int colour, int width)
{
    const unsigned index = static_cast<unsigned>(colour) % pens_.size();
    // The slot remembers the width asked for, not the widened one: at scale 0.5 a width of 1 makes
    // a pen of 2 canvas pixels, which is one device pixel.
    if (penWidths_[index] != width) {
        // Below scale one a pen stays a device pixel wide at least: an outline with gaps
        // would let its fill run out.
        pens_[index] = QPen(QColor::fromRgb(paletteColour(colour)), std::max<qreal>(width, 1 / scale_));
        pens_[index].setCapStyle(Qt::RoundCap);
        pens_[index].setJoinStyle(Qt::RoundJoin);
        penWidths_[index] = width;
    }
    return pens_[index];
}

QRect MarkPainter::reach(const CanvasMark& mark) const
{
    QRectF bounds;
    // A circle has its centre in x1, y1 and its radius in x2.
    if (mark.kind == CanvasMark::Kind::Circle)
        bounds = QRectF(mark.x1 - mark.x2, mark.y1 - mark.x2, 2 * mark.x2, 2 * mark.x2);
    else
        bounds = QRectF(QPointF(mark.x1, mark.y1), QPointF(mark.x2, mark.y2));
    // Half the pen lies outside the outline. The bounds are normalized before they grow, since a
    // line may run leftward or upward.
    const qreal margin = mark.width / 2.0 + 1;
    return deviceArea(bounds.normalized().adjusted(-margin, -margin, margin, margin), scale_)
        & image_->rect();
}

QRect MarkPainter::draw(const CanvasMark& mark)
{
    switch (mark.kind) {
    case CanvasMark::Kind::Line:
        painter_.setPen(pen(mark.colour, mark.width));
        painter_.drawLine(QPointF(mark.x1, mark.y1), QPointF(mark.x2, mark.y2));
        return reach(mark);
    case CanvasMark::Kind::Circle:
        painter_.setPen(pen(mark.colour, mark.width));
        painter_.drawEllipse(QPointF(mark.x1, mark.y1), qreal(mark.x2), qreal(mark.x2));
        return reach(mark);
    case CanvasMark::Kind::Fill:
        return fill(mark);
    }
    return {};
}

QRect MarkPainter::fill(const CanvasMark& mark)
{
    QImage& image = *image_;
    // The fill works on raw pixels, past the painter's transform, so its seed is scaled here.
    const QPoint seed = devicePixel(static_cast<int>(mark.x1), static_cast<int>(mark.y1), scale_);
    // The painter draws straight into the image's memory: the fill sees every mark before it.
    PixelBuffer buffer{reinterpret_cast<std::uint32_t*>(image.bits()), image.width(),
                       image.height(), static_cast<int>(image.bytesPerLine() / 4)};
    const PixelRect painted =
        filler_.fill(buffer, seed.x(), seed.y(), opaque(mark.boundary), opaque(mark.colour));
    if (painted.empty())
        return {};
    return QRect(QPoint(painted.left, painted.top), QPoint(painted.right, painted.bottom));
}

QImage replayMarks(std::span<const CanvasMark> marks, QSize size, qreal scale, QRgb background)
{
    // At least one pixel each way: an image without pixels is null and cannot be painted on.
    QImage image(std::max(1, qRound(size.width() * scale)),
                 std::max(1, qRound(size.height() * scale)), QImage::Format_RGB32);
    image.fill(kOpaque | background);
    MarkPainter painter;
    painter.begin(image, scale);
    for (const CanvasMark& mark : marks)
        painter.draw(mark);
    painter.end();
    return image;
}
