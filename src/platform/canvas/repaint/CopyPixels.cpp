// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/repaint/CopyPixels.h"

#include <QPaintEngine>
#include <algorithm>
#include <cstring>

#include "platform/canvas/repaint/ImageRows.h"
#include "platform/canvas/repaint/Pixels.h"

namespace {

// Writes pixels straight into the image beneath a painter, without consulting the painter's clip
// or transform. The copy and the fill both look up that image first and return false before
// touching a pixel if it is unsuitable, so the caller can still paint another way. Both clip to
// the target's bounds.
bool takesOpaquePixels(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied
        || format == QImage::Format_ARGB32;
}

}  // namespace

QImage* rasterImageOf(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    // The cast rests on the device type checked above.
    auto* target = static_cast<QImage*>(engine->paintDevice());
    return takesOpaquePixels(target->format()) ? target : nullptr;
}

bool copyPixels(QPainter& painter, const QImage& image, const QRect& source, QPoint deviceAt)
{
    QImage* device = rasterImageOf(painter);
    if (!device || !takesOpaquePixels(image.format()))
        return false;
    QImage& target = *device;
    // Image pixel (x, y) goes to (x, y) + moved on the target.
    const QPoint moved = deviceAt - source.topLeft();
    // Clipped at both ends: columns 10 to 29 sent to 95 on a target 100 wide move by 85 and keep
    // 95 to 99, read from column 10 on. With no overlap no row is copied, and the result is still
    // true.
    const QRect to = (source & image.rect()).translated(moved) & target.rect();
    const std::size_t bytes = static_cast<std::size_t>(std::max(0, to.width())) * 4;
    const ImageRows rows(target);
    for (int y = to.top(); y <= to.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y - moved.y()));
        QRgb* into = rows[y];
        // Bytes go over unconverted and unblended; the accepted formats agree on a pixel only
        // where its alpha is 255.
        std::memcpy(into + to.left(), row + to.left() - moved.x(), bytes);
    }
    return true;
}

bool fillOnDevice(QPainter& painter, const QRect& deviceArea, QRgb colour)
{
    QImage* device = rasterImageOf(painter);
    if (!device)
        return false;
    const QRect to = deviceArea & device->rect();
    const ImageRows rows(*device);
    for (int y = to.top(); y <= to.bottom(); ++y)
        fillPixels(rows[y] + to.left(), rows[y] + to.right() + 1, colour);
    return true;
}
