#include "platform/CanvasWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/Fonts.h"

namespace {

int buttonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
        | (buttons & Qt::MiddleButton ? 4 : 0);
}

// Overlays keep fractional positions; they are drawn at whole pixels, from positions held to
// a range that painting can take.
float held(float v) { return std::clamp(v, -1.0e6f, 1.0e6f); }
int whole(float v) { return static_cast<int>(std::lround(held(v))); }

QColor colourOf(Rgb rgb) { return QColor::fromRgb(rgb); }

QRect enclosing(const RectF& r)
{
    if (r.empty())
        return {};
    const auto clampToInt = [](float v) { return std::clamp(v, -1.0e6f, 1.0e6f); };
    const int left = static_cast<int>(std::floor(clampToInt(r.left)));
    const int top = static_cast<int>(std::floor(clampToInt(r.top)));
    const int right = static_cast<int>(std::ceil(clampToInt(r.right)));
    const int bottom = static_cast<int>(std::ceil(clampToInt(r.bottom)));
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The part of the segment from a to b that lies in `area` (Liang and Barsky's clipping);
// false when none does.
bool clipTo(const QRectF& area, QPointF& a, QPointF& b)
{
    const QPointF d = b - a;
    double enter = 0, leave = 1;
    const double towards[] = {-d.x(), d.x(), -d.y(), d.y()};
    const double room[] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(),
                           area.bottom() - a.y()};
    for (int side = 0; side < 4; ++side) {
        if (towards[side] == 0) {
            if (room[side] < 0)
                return false;
            continue;
        }
        const double t = room[side] / towards[side];
        if (towards[side] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return false;
    b = a + d * leave;
    a = a + d * enter;
    return true;
}

// A slanting line covers little of its bounds: it is marked as short pieces, each with the
// pen's reach around it.
constexpr double kPieceLength = 24;

template <class Mark>
void markFootprint(const Footprint& footprint, const QRect& canvas, Mark&& mark)
{
    if (footprint.bounds.empty())
        return;
    if (!footprint.segment) {
        mark(enclosing(footprint.bounds));
        return;
    }
    const qreal reach = footprint.reach;
    QPointF a(held(footprint.x1), held(footprint.y1)), b(held(footprint.x2), held(footprint.y2));
    if (!clipTo(QRectF(canvas).adjusted(-reach, -reach, reach, reach), a, b))
        return;
    const QPointF step = b - a;
    const double length = std::max(std::fabs(step.x()), std::fabs(step.y()));
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kPieceLength)));
    for (int i = 0; i < pieces; ++i) {
        const QRectF piece(a + step * (static_cast<double>(i) / pieces),
                           a + step * (static_cast<double>(i + 1) / pieces));
        mark(piece.normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect());
    }
}

// Posted to the canvas once a handler has marked something: the marks go to the toolkit.
const QEvent::Type kRepaintMarked = static_cast<QEvent::Type>(QEvent::registerEventType());

const QFont& cachedFont(const FontSpec& spec)
{
    struct Entry {
        FontSpec spec;
        QFont font;
    };
    static std::deque<Entry> cache;  // a deque keeps the returned references valid
    for (const Entry& e : cache) {
        if (e.spec.face == spec.face && e.spec.points == spec.points && e.spec.bold == spec.bold)
            return e.font;
    }
    cache.push_back({spec, qtFont(spec)});
    return cache.back().font;
}

void paintLine(QPainter& p, const LineOverlay& line)
{
    QPen pen(colourOf(line.colour()), line.width());
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPoint(whole(line.x1()), whole(line.y1())),
               QPoint(whole(line.x2()), whole(line.y2())));
}

void paintShape(QPainter& p, const ShapeOverlay& shape)
{
    const ShapeOverlay::Style& style = shape.style();
    const int left = whole(shape.left()), top = whole(shape.top());
    const int width = whole(shape.width()), height = whole(shape.height());
    if (width <= 0 || height <= 0)
        return;
    QPen pen(colourOf(style.border), style.borderWidth);
    p.setPen(pen);
    if (style.form == ShapeOverlay::Form::FilledSquare) {
        p.setBrush(colourOf(style.fill));
        p.drawRect(QRect(left, top, width - 1, height - 1));
        return;
    }
    // The largest circle that fits the box, centred in it, its border inside the box.
    const int diameter = std::min(width, height);
    const qreal inset = style.borderWidth / 2.0;
    const QRectF circle(left + (width - diameter) / 2.0 + inset - 0.5,
                        top + (height - diameter) / 2.0 + inset - 0.5,
                        diameter - 2 * inset, diameter - 2 * inset);
    p.setBrush(style.form == ShapeOverlay::Form::FilledCircle ? QBrush(colourOf(style.fill))
                                                               : QBrush(Qt::NoBrush));
    p.drawEllipse(circle);
}

void paintLabel(QPainter& p, const LabelOverlay& label, Rgb text)
{
    const LabelOverlay::Style& style = label.style();
    const QRectF box(whole(label.left()), whole(label.top()), label.size().width,
                     label.size().height);
    p.fillRect(box, colourOf(style.background));
    p.setPen(colourOf(text));
    p.setFont(cachedFont(style.font));
    // The box fits the text, so there is nothing to clip; and text clipped to its box is lost
    // where the window is recorded and played back onto a printed page.
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
               QString::fromStdString(label.caption()));
}

}  // namespace

CanvasWidget::CanvasWidget(int width, int height)
    : image_(width, height, QImage::Format_RGB32)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(border);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    if (dirtyPosted_)
        return;
    dirtyPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kRepaintMarked));
}

void CanvasWidget::customEvent(QEvent* event)
{
    if (event->type() != kRepaintMarked)
        return;
    if (beforeRepaint)
        beforeRepaint();
    for (const QRect& area : dirty_)
        update(area.translated(contentsRect().topLeft()));
    dirty_.clear();
    dirtyPosted_ = false;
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
    paintImage(painter, area);
    paintOverlays(painter, area);
}

void CanvasWidget::paintImage(QPainter& painter, const QRect& area) const
{
    // On a scaled desktop each image pixel becomes a block of device pixels, never a blend:
    // what was drawn and filled keeps its exact colours and edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area.topLeft(), image_, area);
}

void CanvasWidget::paintOverlays(QPainter& painter, const QRect& area) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Overlay* overlay : overlays_) {
        if (!overlay->visible() || !enclosing(overlay->bounds()).intersects(area))
            continue;
        switch (overlay->kind()) {
        case Overlay::Kind::Line:
            paintLine(painter, static_cast<const LineOverlay&>(*overlay));
            break;
        case Overlay::Kind::Shape:
            paintShape(painter, static_cast<const ShapeOverlay&>(*overlay));
            break;
        case Overlay::Kind::Label: {
            const auto& label = static_cast<const LabelOverlay&>(*overlay);
            paintLabel(painter, label, &label == blackText_ ? 0x000000 : label.style().text);
            break;
        }
        }
    }
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect inside = contentsRect();
    painter.translate(inside.topLeft());
    const QRegion area = event->region().translated(-inside.topLeft()) & image_.rect();
    if (painter.deviceTransform().type() <= QTransform::TxTranslate) {
        // Within a clip of many rectangles the image would be blended row by row, in
        // threads that cost more than the copy; one rectangle at a time, it is copied.
        for (const QRect& r : area) {
            painter.setClipRect(r);
            paintImage(painter, r);
        }
    } else {
        painter.setClipRect(image_.rect());
        paintImage(painter, area.boundingRect());
    }
    painter.setClipRect(image_.rect());
    paintOverlays(painter, area.boundingRect());
}

void CanvasWidget::deliver(const Canvas::PointerHandler& handler, int button, QMouseEvent* event)
{
    if (!handler)
        return;
    const QPointF at = event->position() - QPointF(contentsRect().topLeft());
    handler(button, static_cast<float>(at.x()), static_cast<float>(at.y()));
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
