// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/LaidOutlines.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/canvas/OverlayPainting.h"

// Keeps the painted pixels of lines and outlined circles that rest in place, so that they can be
// copied instead of stroked again. Each call of painted records the outline's key, and when two
// paints running share one, the outline is painted onto the shared mask and its pixels are taken
// from there. Both holds and paintOnto compare the captured key with the present one, so a change
// of place, colour, shift or scale puts the pixels out of use without any notice.
bool LaidOutlines::holdable(const Overlay& overlay)
{
    return overlay.kind() == Overlay::Kind::Line
        || (overlay.kind() == Overlay::Kind::Shape
            && static_cast<const ShapeOverlay&>(overlay).style().form
                == ShapeOverlay::Form::CircleOutline);
}

LaidOutlines::Key LaidOutlines::keyOf(const Overlay& overlay, const OnDevice& device)
{
    const auto dx = static_cast<float>(device.shift.x()), dy = static_cast<float>(device.shift.y());
    const auto scale = static_cast<float>(device.scale);
    if (overlay.kind() == Overlay::Kind::Line) {
        const auto& line = static_cast<const LineOverlay&>(overlay);
        // A float holds whole numbers exactly up to 2^24, so colours up to 0xFFFFFF stay distinct.
        // The 0 here and the 1 for a circle keep the two kinds from matching on equal numbers.
        return {line.x1(), line.y1(), line.x2(), line.y2(), static_cast<float>(line.colour()),
                static_cast<float>(line.width()), 0, dx, dy, scale};
    }
    const auto& shape = static_cast<const ShapeOverlay&>(overlay);
    return {shape.left(), shape.top(), shape.width(), shape.height(),
            static_cast<float>(shape.style().border), static_cast<float>(shape.style().borderWidth),
            1, dx, dy, scale};
}

bool LaidOutlines::holds(const Overlay& overlay, const OnDevice& device) const
{
    const auto found = held_.find(&overlay);
    return found != held_.end() && found->second.pixels
        && found->second.key == keyOf(overlay, device);
}

void LaidOutlines::painted(const Overlay& overlay, const OnDevice& device,
                           const QRect& canvasOnDevice, long paint)
{
    if (!holdable(overlay))
        return;
    Held& held = held_[&overlay];
    const Key key = keyOf(overlay, device);
    // Paint 5 counts only if paint 4 had the same key. As seenIn starts at -2, a first paint
    // numbered 0 looks for -1 and finds no match.
    const bool again = held.seen == key && held.seenIn == paint - 1;
    held.seen = key;
    held.seenIn = paint;
    if (!again)
        return;
    // Only what lies on the canvas is ever shown; the mask reaches from the device's origin,
    // so that the painter's transformation stays the one the outline was painted through.
    const QTransform transform = device.transform();
    const QRect onDevice =
        transform.mapRect(QRectF(enclosing(overlay.bounds()))).toAlignedRect() & canvasOnDevice;
    // Dropped before the early return, so that an outline lying off the canvas holds nothing
    // rather than older pixels.
    held.pixels.reset();
    if (onDevice.isEmpty() || onDevice.left() < 0 || onDevice.top() < 0)
        return;
    const QSize had = mask_.image().size();
    // The edges are the last pixels inside: a right edge of 99 needs a width of 100. Neither side
    // shrinks when the other grows.
    if (had.width() <= onDevice.right() || had.height() <= onDevice.bottom())
        mask_ = ZeroMask(QSize(std::max(had.width(), onDevice.right() + 1),
                               std::max(had.height(), onDevice.bottom() + 1)));
    for (int y = onDevice.top(); y <= onDevice.bottom(); ++y)
        std::memset(mask_.image().scanLine(y) + onDevice.left(), 0, onDevice.width());
    QPainter painter(&mask_.image());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(transform);
    Rgb colour = 0;
    if (overlay.kind() == Overlay::Kind::Line) {
        paintLine(painter, static_cast<const LineOverlay&>(overlay), canvas_);
        colour = static_cast<const LineOverlay&>(overlay).colour();
    } else {
        paintShape(painter, static_cast<const ShapeOverlay&>(overlay));
        colour = static_cast<const ShapeOverlay&>(overlay).style().border;
    }
    painter.end();
    held.pixels = std::make_unique<PixelRuns>();
    // The shift is taken off here and added again in paintOnto; the top byte makes the colour
    // opaque.
    held.pixels->captureMask(mask_.image(), onDevice, -device.shift, 0xFF000000u | colour);
    mask_.handBackRows(onDevice.top(), onDevice.bottom());
    held.key = key;
}

void LaidOutlines::paintOnto(QImage& device, const Overlay& outline, const OnDevice& at,
                             const std::vector<QRect>& areas) const
{
    const auto found = held_.find(&outline);
    if (found == held_.end() || !found->second.pixels || found->second.key != keyOf(outline, at))
        return;
    for (const QRect& area : areas)
        found->second.pixels->paintOn(device, at.shift, area);
}
