// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CanvasWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Footprint.h"
#include "platform/OverlayPainting.h"

namespace {

// Shows the canvas image with its overlays above, and hands mouse input on in canvas pixels.
// Changed areas gather in dirty_ until one posted event passes them to Qt as updates. A paint at
// the served whole-pixel shift may find outlines of overlays laid into the image and copies them
// with it; any other paint lifts them off first and draws each visible overlay itself. Buttons
// become 1 left, 2 right and 4 middle, added up when several are held.
int buttonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
        | (buttons & Qt::MiddleButton ? 4 : 0);
}

// Posted to the canvas once a handler has marked something: the marks go to the toolkit.
const QEvent::Type kRepaintMarked = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

CanvasWidget::CanvasWidget(int width, int height)
    : image_(width, height, QImage::Format_RGB32)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(border);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    // Qt no longer erases the background before a paint, so paintEvent has to cover what it is
    // asked for, the frame included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The frame lies around the image, so that contentsRect keeps exactly the image's size.
    setFixedSize(width + 2 * border, height + 2 * border);
}

void CanvasWidget::invalidate(const QRect& canvasArea)
{
    const QRect area = canvasArea & image_.rect();
    if (area.isEmpty())
        return;
    dirty_.add(area);
    repaintSoon();
}

void CanvasWidget::repaintSoon()
{
    // One event serves all the marks made before it arrives; customEvent lowers the flag once it
    // has passed them on.
    if (dirtyPosted_)
        return;
    dirtyPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kRepaintMarked));
}

void CanvasWidget::customEvent(QEvent* event)
{
    if (event->type() != kRepaintMarked)
        return;
    // The callback may still mark areas, as the canvas does for a wiped picture. It runs before
    // dirty_ is read, so they go out in this round, and with dirtyPosted_ still set, so they post
    // no second event.
    if (beforeRepaint)
        beforeRepaint();
    for (const QRect& area : dirty_)
        update(area.translated(contentsRect().topLeft()));
    dirty_.clear();
    dirtyPosted_ = false;
}

void CanvasWidget::insertOverlay(Overlay* overlay)
{
    // A new overlay goes above those of its own depth: among depths 1, 2, 2, 3 another 2 is put
    // just before the 3.
    const auto above = std::upper_bound(
        overlays_.begin(), overlays_.end(), overlay,
        [](const Overlay* a, const Overlay* b) { return a->depth() < b->depth(); });
    overlays_.insert(above, overlay);
    overlayMoved(Footprint{}, overlay->footprint());
}

void CanvasWidget::overlayMoved(const Footprint& before, const Footprint& after)
{
    const auto mark = [this](const QRect& area) { invalidate(area); };
    // The old place is marked to uncover what lay beneath, the new one to show the overlay there.
    markFootprint(before, image_.rect(), mark);
    markFootprint(after, image_.rect(), mark);
}

SizeF CanvasWidget::measureText(const FontSpec& font, const std::string& text)
{
    const QFontMetricsF metrics(cachedFont(font));
    return {static_cast<float>(std::ceil(metrics.horizontalAdvance(QString::fromStdString(text)))),
            static_cast<float>(std::ceil(metrics.height()))};
}

void CanvasWidget::paintContents(QPainter& painter, const QRect& canvasArea) const
{
    const QRect area = canvasArea & image_.rect();
    // The last paint may have left outlines in the image; with no shift served, paintOverlays
    // paints them all, so they must not be there already.
    outlines_.liftFrom(image_);
    paintImage(painter, area);
    paintOverlays(painter, area, std::nullopt);
}

std::optional<QPoint> CanvasWidget::wholeShift(const QTransform& device)
{
    // Only a move by whole pixels passes, so that an image pixel falls on exactly one device
    // pixel: (12, 30) is returned, while 12.5 or a scaled device gives nothing.
    if (device.type() > QTransform::TxTranslate || device.dx() != std::floor(device.dx())
        || device.dy() != std::floor(device.dy()))
        return std::nullopt;
    return QPoint(static_cast<int>(device.dx()), static_cast<int>(device.dy()));
}

// Gives each overlay its role for this paint, from the lowest up. The image is copied before any
// overlay is painted, so one laid into it would wrongly end up under a painted overlay that
// belongs beneath it; hence only those whose box meets no such box may be laid.
void CanvasWidget::composeShown(QPoint shift)
{
    laidNow_.clear();
    role_.assign(overlays_.size(), Role::Painted);
    paintedBeneath_.clear();
    for (std::size_t i = 0; i < overlays_.size(); ++i) {
        const Overlay& overlay = *overlays_[i];
        if (!overlay.visible())
            continue;
        const QRect box = enclosing(overlay.bounds());
        if (!box.intersects(image_.rect()))
            continue;  // parked: it paints nothing
        const bool free = std::none_of(paintedBeneath_.begin(), paintedBeneath_.end(),
                                       [&](const QRect& r) { return r.intersects(box); });
        if (free && LaidOutlines::holdable(overlay)) {
            if (outlines_.holds(overlay, shift)) {
                // Its box is not added to paintedBeneath_: being in the image, it does not keep an
                // overlay above it from being laid too.
                role_[i] = Role::Laid;
                laidNow_.push_back(&overlay);
                continue;
            }
            // It could be laid but is not held at this shift, so it is painted this time, and its
            // box counts as painted for those above.
            role_[i] = Role::Capturable;
        }
        paintedBeneath_.push_back(box);
    }
    outlines_.layInto(image_, laidNow_);
}

void CanvasWidget::paintImage(QPainter& painter, const QRect& area) const
{
    // On a scaled desktop each image pixel becomes a block of device pixels, never a blend:
    // what was drawn and filled keeps its exact colours and edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area.topLeft(), image_, area);
}

void CanvasWidget::paintOverlays(QPainter& painter, const QRect& area,
                                 std::optional<QPoint> served) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t i = 0; i < overlays_.size(); ++i) {
        const Overlay* overlay = overlays_[i];
        // The roles come from composeShown and hold only for the served shift; without one, every
        // overlay counts as painted.
        const Role role = served ? role_[i] : Role::Painted;
        if (role == Role::Laid || !overlay->visible()
            || !enclosing(overlay->bounds()).intersects(area))
            continue;
        if (role == Role::Capturable)
            outlines_.painted(*overlay, *served, image_.rect().translated(*served), paints_);
        switch (overlay->kind()) {
        case Overlay::Kind::Line:
            paintLine(painter, static_cast<const LineOverlay&>(*overlay));
            break;
        case Overlay::Kind::Shape:
            paintShape(painter, static_cast<const ShapeOverlay&>(*overlay));
            break;
        case Overlay::Kind::Label: {
            const auto& label = static_cast<const LabelOverlay&>(*overlay);
            // The label that blackText_ points to is drawn in black, whatever its style says.
            paintLabel(painter, label, &label == blackText_ ? 0x000000 : label.style().text,
                       captions_);
            break;
        }
        }
    }
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect inside = contentsRect();
    // An update that stays inside the contents leaves the frame as it is.
    if (!inside.contains(event->rect()))
        drawFrame(&painter);
    painter.translate(inside.topLeft());
    // Brought to canvas pixels, as the painter was by its translation, and cut to the image.
    const QRegion area = event->region().translated(-inside.topLeft()) & image_.rect();
    const QRect bounds = area.boundingRect();
    // Outlines are laid into the image for the screen's painter, the first to paint; for any
    // other (a grab, a scaled desktop) they are lifted off and everything is painted anew.
    const std::optional<QPoint> shift = wholeShift(painter.deviceTransform());
    // The first whole shift is remembered, and a later paint at another one takes the full way
    // below.
    if (shift && !servedShift_)
        servedShift_ = shift;
    if (!shift || shift != servedShift_) {
        outlines_.liftFrom(image_);
        painter.setClipRect(image_.rect());
        paintImage(painter, bounds);
        paintOverlays(painter, bounds, std::nullopt);
        return;
    }
    // Only paints at the served shift are counted; the count goes with each outline reported in
    // paintOverlays.
    ++paints_;
    composeShown(*shift);
    // Within a clip of many rectangles the image would be blended row by row, in threads
    // that cost more than the copy; one rectangle at a time, it is copied.
    for (const QRect& r : area) {
        painter.setClipRect(r);
        paintImage(painter, r);
    }
    // The clip is widened from the last rectangle, so that each overlay is painted once for the
    // whole region; Qt still holds the painter to the area being updated.
    painter.setClipRect(image_.rect());
    paintOverlays(painter, bounds, shift);
}

void CanvasWidget::deliver(const Canvas::PointerHandler& handler, int button, QMouseEvent* event)
{
    if (!handler)
        return;
    // During a drag the pointer may leave the canvas; positions below zero or past its size are
    // passed on as they are.
    const QPointF at = event->position() - QPointF(contentsRect().topLeft());
    handler(button, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    deliver(pressed, buttonCode(event->button()), event);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A move has no button of its own, so it tells the held ones: left and right together give 3,
    // none gives 0.
    deliver(moved, buttonCode(event->buttons()), event);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    deliver(released, buttonCode(event->button()), event);
}
