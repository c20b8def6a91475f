// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/CanvasWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/canvas/CanvasMarks.h"
#include "platform/canvas/OverlayPainting.h"
#include "platform/canvas/repaint/CopyPixels.h"

namespace {

int buttonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
        | (buttons & Qt::MiddleButton ? 4 : 0);
}

std::optional<CanvasKey> canvasKey(int key)
{
    switch (key) {
    case Qt::Key_P:
        return CanvasKey::P;
    case Qt::Key_A:
        return CanvasKey::A;
    case Qt::Key_B:
        return CanvasKey::B;
    case Qt::Key_R:
        return CanvasKey::R;
    case Qt::Key_Left:
        return CanvasKey::Left;
    case Qt::Key_Right:
        return CanvasKey::Right;
    case Qt::Key_Up:
        return CanvasKey::Up;
    case Qt::Key_Down:
        return CanvasKey::Down;
    default:
        return std::nullopt;
    }
}

// A printer's recording or an export's generator paints no focus.
bool paintsForScreen(const QPainter& painter)
{
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
}

// Whether any of the rectangles meets `rect`.
bool meets(const std::vector<QRect>& rects, const QRect& rect)
{
    return std::any_of(rects.begin(), rects.end(),
                       [&](const QRect& r) { return r.intersects(rect); });
}

// Posted to the canvas once a handler has marked something: the marks go to the toolkit.
const QEvent::Type kRepaintMarked = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

CanvasWidget::CanvasWidget(int width, int height, QRgb background)
    : canvasWidth_(width),
      canvasHeight_(height),
      background_(background),
      image_(width, height, QImage::Format_RGB32),
      shown_(0, 0, width, height),
      outlines_(QRect(0, 0, width, height))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(border);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(width + 2 * border, height + 2 * border);
}

void CanvasWidget::layOut(qreal factor, const QRect& place)
{
    setLineWidth(std::max(1, qRound(border * factor)));
    if (place != geometry())
        served_.reset();  // the screen's painter finds the canvas elsewhere now
    setFixedSize(place.size());
    move(place.topLeft());
    rescale(factor, devicePixelRatioF());
    keepShownArea();
}

void CanvasWidget::rescale(qreal factor, qreal ratio)
{
    if (factor == factor_ && ratio == ratio_)
        return;
    factor_ = factor;
    ratio_ = ratio;
    served_.reset();
    if (resolutionChanged)
        resolutionChanged();
    update();
}

void CanvasWidget::replaceImage(QImage image)
{
    image_ = std::move(image);
    dirty_.clear();
    keepShownArea();
    update();
}

// The drawing area may reach a pixel beyond the image, where overlays show too.
void CanvasWidget::keepShownArea()
{
    shown_ = image_.rect() | QRect(QPoint(0, 0), contentsRect().size() * ratio_);
}

void CanvasWidget::invalidate(const QRect& imageArea)
{
    const QRect area = imageArea & shown_;
    if (area.isEmpty())
        return;
    dirty_.add(area, shown_);
    repaintSoon();
}

// A pointer handler's marks are told as it returns; others once the event loop comes back.
void CanvasWidget::repaintSoon()
{
    if (marksWait_)
        return;
    marksWait_ = true;
    if (!delivering_)
        QCoreApplication::postEvent(this, new QEvent(kRepaintMarked));
}

void CanvasWidget::tellMarks()
{
    if (!marksWait_)
        return;
    if (beforeRepaint)
        beforeRepaint();
    dirty_.flush(ratio_, contentsRect().topLeft(), [this](const QRegion& area) { update(area); });
    marksWait_ = false;
}

void CanvasWidget::customEvent(QEvent* event)
{
    if (event->type() == kRepaintMarked)
        tellMarks();
}

void CanvasWidget::insertOverlay(Overlay* overlay)
{
    const auto above = std::upper_bound(
        overlays_.begin(), overlays_.end(), overlay,
        [](const Overlay* a, const Overlay* b) { return a->depth() < b->depth(); });
    overlays_.insert(above, overlay);
    overlayMoved(Footprint{}, overlay->footprint());
}

void CanvasWidget::overlayMoved(const Footprint& before, const Footprint& after)
{
    const auto mark = [this](const QRect& area) { invalidate(area); };
    const QRect canvas(0, 0, canvasWidth_, canvasHeight_);
    markFootprint(before, canvas, scale(), mark);
    markFootprint(after, canvas, scale(), mark);
}

SizeF CanvasWidget::measureText(const FontSpec& font, const std::string& text)
{
    const QFontMetricsF metrics(cachedFont(font));
    return {static_cast<float>(std::ceil(metrics.horizontalAdvance(QString::fromStdString(text)))),
            static_cast<float>(std::ceil(metrics.height()))};
}

void CanvasWidget::paintContents(QPainter& painter, const QRect& canvasArea) const
{
    const QRect area = canvasArea & QRect(0, 0, canvasWidth_, canvasHeight_);
    paintImage(painter, area);
    paintOverlays(painter, {area}, nullptr);
}

void CanvasWidget::renderFigure(QPainter& painter, qreal scale, bool forExport) const
{
    const QImage figure = figureImage ? figureImage(scale) : image();
    const QRect whole(0, 0, canvasWidth_, canvasHeight_);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(whole), figure, QRectF(figure.rect()));
    painter.restore();
    paintOverlays(painter, {whole}, nullptr, forExport);
}

std::optional<OnDevice> CanvasWidget::onDevice(const QTransform& device, qreal scale)
{
    constexpr qreal kExact = 1e-9;
    if (device.type() > QTransform::TxScale || std::abs(device.m11() - scale) > kExact
        || std::abs(device.m22() - scale) > kExact
        || std::abs(device.dx() - std::round(device.dx())) > 1e-6
        || std::abs(device.dy() - std::round(device.dy())) > 1e-6)
        return std::nullopt;
    return OnDevice(QPoint(static_cast<int>(std::lround(device.dx())),
                           static_cast<int>(std::lround(device.dy()))),
                    scale);
}

bool CanvasWidget::serves(const std::optional<OnDevice>& device)
{
    if (device && !served_)
        served_ = device;
    return device && device == served_;
}

// A held outline is laid in its place among the overlays, above those beneath it: drawn without
// antialiasing in an opaque colour, it has the same pixels whatever lies beneath.
void CanvasWidget::composeShown(const OnDevice& device)
{
    role_.assign(overlays_.size(), Role::Painted);
    for (std::size_t i = 0; i < overlays_.size(); ++i) {
        const Overlay& overlay = *overlays_[i];
        if (!overlay.visible())
            continue;
        if (!enclosing(overlay.bounds()).intersects(QRect(0, 0, canvasWidth_, canvasHeight_)))
            continue;  // parked: it paints nothing
        if (LaidOutlines::holdable(overlay) && !screenOnly_.count(&overlay))
            role_[i] = outlines_.holds(overlay, device) ? Role::Laid : Role::Capturable;
    }
}

void CanvasWidget::paintImage(QPainter& painter, const QRect& area) const
{
    // Where the painter enlarges the image, each image pixel becomes a block of device pixels,
    // never a blend: what was drawn and filled keeps its exact colours and edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const qreal s = scale();
    if (s == 1) {
        painter.drawImage(area.topLeft(), image_, area);
        return;
    }
    painter.drawImage(QRectF(area), image_,
                      QRectF(area.x() * s, area.y() * s, area.width() * s, area.height() * s));
}

bool CanvasWidget::showPixels(QPainter& painter, const QRect& part, QPoint deviceAt) const
{
    if (blankAt && blankAt(part))
        return fillOnDevice(painter, part.translated(deviceAt - part.topLeft()),
                            0xFF000000u | background_);
    return copyPixels(painter, image_, part, deviceAt);
}

bool CanvasWidget::paintImageAtDevice(QPainter& painter, const QRegion& region,
                                      std::vector<QRect>* painted) const
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != ratio_ || device.m22() != ratio_)
        return false;
    // Canvas pixels are the image's device pixels once the painter's own scaling is undone.
    const QPoint origin(qRound(device.dx()), qRound(device.dy()));
    painter.save();
    painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y())
                              * device.inverted() * painter.worldTransform());
    const QRect onImage = image_.rect();
    for (const QRect& r : region) {
        const QRect at = QRectF(r.x() * ratio_, r.y() * ratio_, r.width() * ratio_,
                                r.height() * ratio_)
                             .toAlignedRect();
        if (!onImage.contains(at))
            painter.fillRect(at, QColor::fromRgb(background_));
        const QRect part = at & onImage;
        if (!part.isEmpty() && !showPixels(painter, part, origin + part.topLeft()))
            painter.drawImage(part.topLeft(), image_, part);
        if (painted)
            painted->push_back(at.translated(origin));
    }
    painter.restore();
    return true;
}

void CanvasWidget::paintOverlays(QPainter& painter, const std::vector<QRect>& area,
                                 const Served* served,
                                 bool leftOut, bool onScreen) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t i = 0; i < overlays_.size(); ++i) {
        const Overlay* overlay = overlays_[i];
        const Role role = served ? role_[i] : Role::Painted;
        if (!overlay->visible() || !meets(area, enclosing(overlay->bounds()))
            || (leftOut && notExported_.count(overlay))
            || (!onScreen && screenOnly_.count(overlay)))
            continue;
        if (role == Role::Laid) {
            outlines_.paintOnto(served->screen, *overlay, served->device, served->repainted);
            continue;
        }
        if (role == Role::Capturable)
            outlines_.painted(*overlay, served->device, served->drawingArea, paints_);
        switch (overlay->kind()) {
        case Overlay::Kind::Line:
            paintLine(painter, static_cast<const LineOverlay&>(*overlay),
                      QRect(0, 0, canvasWidth_, canvasHeight_));
            break;
        case Overlay::Kind::Shape: {
            const auto& shape = static_cast<const ShapeOverlay&>(*overlay);
            if (served && paintsAsRings(shape, served->device.scale))
                paintRingsOnto(served->screen, shape, served->device.transform(),
                               served->repainted, served->drawingArea);
            else
                paintShape(painter, shape);
            break;
        }
        case Overlay::Kind::Label: {
            const auto& label = static_cast<const LabelOverlay&>(*overlay);
            paintLabel(painter, label, &label == blackText_ ? 0x000000 : label.style().text,
                       captions_);
            break;
        }
        }
    }
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    rescale(factor_, devicePixelRatioF());
    QPainter painter(this);
    const QRect inside = contentsRect();
    const bool forScreen = paintsForScreen(painter);
    if (!inside.contains(event->rect())) {
        drawFrame(&painter);
        if (forScreen && hasFocus())
            paintFocusFrame(painter);
    }
    painter.translate(inside.topLeft());
    if (factor_ != 1 || ratio_ != 1) {
        paintScaled(painter, event->region().translated(-inside.topLeft())
                                 & QRect(QPoint(0, 0), inside.size()), forScreen);
        return;
    }
    const QRegion area = event->region().translated(-inside.topLeft()) & image_.rect();
    const QRect bounds = area.boundingRect();
    // Outlines are laid into the image for the screen's painter, the first to paint; for any
    // other (a grab, a recording) they are lifted off and everything is painted anew.
    const std::optional<OnDevice> device = onDevice(painter.deviceTransform(), 1);
    QImage* screen = rasterImageOf(painter);
    if (!serves(device) || !screen) {
        painter.setClipRect(image_.rect());
        paintImage(painter, bounds);
        paintOverlays(painter, {bounds}, nullptr, false, forScreen);
        return;
    }
    ++paints_;
    composeShown(*device);
    // Within a clip of many rectangles the image would be blended row by row, in threads
    // that cost more than the copy; it is copied one rectangle at a time.
    repaintedOnDevice_.clear();
    for (const QRect& r : area) {
        showPixels(painter, r, device->shift + r.topLeft());
        repaintedOnDevice_.push_back(r.translated(device->shift));
    }
    painter.setClipRect(image_.rect());
    const Served served{*device, *screen, image_.rect().translated(device->shift),
                        repaintedOnDevice_};
    paintOverlays(painter, {area.begin(), area.end()}, &served, false, forScreen);
}

void CanvasWidget::paintFocusFrame(QPainter& painter) const
{
    painter.save();
    painter.setClipRegion(QRegion(rect()) - QRegion(contentsRect()));
    painter.fillRect(rect(), palette().color(QPalette::Highlight));
    painter.restore();
}

void CanvasWidget::paintScaled(QPainter& painter, const QRegion& area, bool onScreen)
{
    const QRect canvas(0, 0, canvasWidth_, canvasHeight_);
    const auto inCanvasPixels = [&](const QRect& logical) {
        return QRectF(logical.x() / factor_, logical.y() / factor_, logical.width() / factor_,
                      logical.height() / factor_)
                   .toAlignedRect()
                   .adjusted(-1, -1, 1, 1)
            & canvas;
    };
    // The drawing area is the frame's inside, whose edges the layout rounds on their own: at
    // some factors it ends a pixel short of the canvas at that factor, at others a pixel or two
    // beyond it. Everything of the canvas, painted or laid from held pixels, keeps within it
    // and off the frame.
    const QSize drawingArea = contentsRect().size();
    const QRect bounds = inCanvasPixels(area.boundingRect());
    std::vector<QRect> repainted;
    for (const QRect& r : area)
        repainted.push_back(inCanvasPixels(r));
    const std::optional<OnDevice> device =
        onDevice(QTransform::fromScale(factor_, factor_) * painter.deviceTransform(), scale());
    QImage* screen = rasterImageOf(painter);
    const bool served = serves(device) && screen;
    if (served) {
        ++paints_;
        composeShown(*device);
    }
    repaintedOnDevice_.clear();
    painter.setClipRect(QRect(QPoint(0, 0), drawingArea));
    const bool atDevice = paintImageAtDevice(painter, area, &repaintedOnDevice_);
    painter.scale(factor_, factor_);
    if (!atDevice)
        paintImage(painter, bounds);
    if (served && atDevice) {
        const Served forScreen{*device, *screen,
                               QRectF(QPointF(device->shift), QSizeF(drawingArea) * ratio_)
                                   .toAlignedRect(),
                               repaintedOnDevice_};
        paintOverlays(painter, repainted, &forScreen, false, onScreen);
    } else {
        paintOverlays(painter, repainted, nullptr, false, onScreen);
    }
}

// The toolkit hands a widget the pointer rounded to whole window pixels, which at a desktop
// scale of two are two device pixels; the event's position in the window keeps the device's
// precision. An event made for this widget alone has a position in the window that is not the
// one it rounded (it is then this widget's own position, a whole offset away): it is taken as
// it was given.
QPointF CanvasWidget::pointerAt(const QMouseEvent& event) const
{
    const QPointF rounded = event.position();
    const QPointF precise = event.scenePosition() - QPointF(mapTo(window(), QPoint()));
    const QPointF off = precise - rounded;
    return std::abs(off.x()) < 1 && std::abs(off.y()) < 1 ? precise : rounded;
}

void CanvasWidget::deliver(const PointerHandler& handler, int button, QMouseEvent* event)
{
    if (!handler)
        return;
    const QPointF at = (pointerAt(*event) - QPointF(contentsRect().topLeft())) / factor_;
    const bool outermost = !delivering_;
    delivering_ = true;
    handler(button, static_cast<float>(at.x()), static_cast<float>(at.y()));
    if (!outermost)
        return;
    delivering_ = false;
    tellMarks();
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    deliver(pressed, buttonCode(event->button()), event);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    deliver(moved, buttonCode(event->buttons()), event);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    deliver(released, buttonCode(event->button()), event);
}

void CanvasWidget::keyPressEvent(QKeyEvent* event)
{
    const std::optional<CanvasKey> key = canvasKey(event->key());
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier
                                              | Qt::MetaModifier));
    if (key && plain && keyPressed
        && keyPressed(*key, event->modifiers().testFlag(Qt::ShiftModifier)))
        return;
    QFrame::keyPressEvent(event);
}

// Only the frame shows the focus: the drawing area is not repainted for it.
void CanvasWidget::focusInEvent(QFocusEvent* event)
{
    update(QRegion(rect()) - QRegion(contentsRect()));
    const bool back = event->reason() == Qt::ActiveWindowFocusReason
        || event->reason() == Qt::PopupFocusReason;
    if (focusChanged)
        focusChanged(back ? CanvasFocus::Returned : CanvasFocus::Taken);
}

void CanvasWidget::focusOutEvent(QFocusEvent*)
{
    update(QRegion(rect()) - QRegion(contentsRect()));
    if (focusChanged)
        focusChanged(CanvasFocus::Lost);
}
