/*
 * Captures outlined circles as runs of pixels, lays them into the screen's image and takes them
 * off again. `painted` watches each circle and captures it once two paints running agree;
 * `layInto` then copies the captured pixels into the image, saving what they cover in `beneath_`,
 * and `liftFrom` puts that back. The generation count, raised when a circle's pixels are dropped
 * or renewed, tells `layInto` that what lies in the image is out of date. Whatever is laid must be
 * lifted from the same image, before anything else draws there.
 */
#include "platform/LaidOutlines.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/OverlayPainting.h"

// The fill is left out because an outlined circle is painted without one. A 24-bit colour survives
// the cast, as a float holds whole numbers up to 16,777,216 exactly.
LaidOutlines::Key LaidOutlines::keyOf(const ShapeOverlay& shape, QPoint device)
{
    const ShapeOverlay::Style& style = shape.style();
    return {shape.left(),
            shape.top(),
            shape.width(),
            shape.height(),
            static_cast<float>(style.form),
            static_cast<float>(style.border),
            static_cast<float>(style.borderWidth),
            static_cast<float>(device.x()),
            static_cast<float>(device.y())};
}

bool LaidOutlines::holds(const ShapeOverlay& shape, QPoint device) const
{
    const auto found = circles_.find(&shape);
    return found != circles_.end() && found->second.pixels
        && found->second.key == keyOf(shape, device);
}

void LaidOutlines::painted(const ShapeOverlay& shape, QPoint device, const QRect& canvasOnDevice,
                           long paint)
{
    if (shape.style().form != ShapeOverlay::Form::CircleOutline)
        return;
    Held& held = circles_[&shape];
    const Key key = keyOf(shape, device);
    // Paints 7 and 8 with the same key lead to a capture; 7 and 9 do not. `seenIn` starts at -2 so
    // that paint 0 never passes for a second one.
    const bool again = held.seen == key && held.seenIn == paint - 1;
    held.seen = key;
    held.seenIn = paint;
    if (!again)
        return;
    // Only what lies on the canvas is ever shown; the mask reaches from the device's origin,
    // so that the painter's transformation stays the one the circle was painted through.
    const QRect onDevice = enclosing(shape.bounds()).translated(device) & canvasOnDevice;
    // Dropped before the early return below, so that a circle now off the canvas keeps no stale
    // pixels. Those already laid live on through `laidPixels_`.
    held.pixels.reset();
    ++generation_;
    if (onDevice.isEmpty() || onDevice.left() < 0 || onDevice.top() < 0)
        return;
    // The mask only grows. `right()` and `bottom()` are inclusive, hence the + 1: a right edge at
    // 299 needs a width of 300.
    if (mask_.width() <= onDevice.right() || mask_.height() <= onDevice.bottom())
        mask_ = QImage(std::max(mask_.width(), onDevice.right() + 1),
                       std::max(mask_.height(), onDevice.bottom() + 1), QImage::Format_Alpha8);
    // A new QImage starts with undefined contents and a kept one may hold an earlier circle, so
    // the area to be captured is cleared first, one byte a pixel.
    for (int y = onDevice.top(); y <= onDevice.bottom(); ++y)
        std::memset(mask_.scanLine(y) + onDevice.left(), 0, onDevice.width());
    QPainter painter(&mask_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(QTransform::fromTranslate(device.x(), device.y()));
    paintShape(painter, shape);
    painter.end();
    auto pixels = std::make_shared<PixelRuns>();
    pixels->captureMask(mask_, onDevice, -device, 0xFF000000u | shape.style().border);
    held.pixels = std::move(pixels);
    held.key = key;
}

void LaidOutlines::layInto(QImage& image, const std::vector<const ShapeOverlay*>& circles)
{
    if (laid_ && circles == laidCircles_ && generation_ == laidGeneration_)
        return;
    // The old outlines must go first, or their pixels would be saved in `beneath_` as if they were
    // the image's own.
    liftFrom(image);
    laidCircles_ = circles;
    laidGeneration_ = generation_;
    for (const ShapeOverlay* circle : circles) {
        const auto found = circles_.find(circle);
        if (found == circles_.end() || !found->second.pixels)
            continue;
        laidPixels_.push_back(found->second.pixels);
        laidPixels_.back()->layOn(image, beneath_);
    }
    laid_ = true;
}

void LaidOutlines::liftFrom(QImage& image)
{
    if (!laid_)
        return;
    // The uppermost first: each gives back what lay beneath it when it was laid.
    std::size_t at = beneath_.size();
    for (auto outline = laidPixels_.rbegin(); outline != laidPixels_.rend(); ++outline) {
        // `beneath_` holds one block per circle in laying order. With blocks of 100 and 60 pixels,
        // the upper circle reads from 100, then the lower from 0. The call gets a copy, so `at`
        // stays at the start of the block.
        at -= (*outline)->pixelCount();
        std::size_t from = at;
        (*outline)->liftFrom(image, beneath_, from);
    }
    laidPixels_.clear();
    beneath_.clear();
    laid_ = false;
}
