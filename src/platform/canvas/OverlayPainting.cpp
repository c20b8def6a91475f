// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/OverlayPainting.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/Fonts.h"
#include "platform/canvas/CanvasMark.h"
#include "platform/canvas/repaint/ImageRows.h"
#include "platform/canvas/repaint/Pixels.h"
#include "platform/canvas/repaint/RingSpans.h"

namespace {

QColor colourOf(Rgb rgb) { return QColor::fromRgb(rgb); }

// Laid-out text is drawn as the screen's painter would draw the text itself only on an image
// that is neither rotated nor sheared, and for one line: a line break would start a second
// line.
bool drawsLaidOut(const QPainter& p, const std::string& caption)
{
    return p.paintEngine()->type() == QPaintEngine::Raster
        && p.deviceTransform().type() <= QTransform::TxScale
        && std::none_of(caption.begin(), caption.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; })
        && caption.find("\xE2\x80\xA8") == std::string::npos   // U+2028, line separator
        && caption.find("\xE2\x80\xA9") == std::string::npos;  // U+2029, paragraph separator
}

}  // namespace

float held(float v) { return std::clamp(v, -1.0e6f, 1.0e6f); }
int whole(float v) { return static_cast<int>(std::lround(held(v))); }

QRect enclosing(const RectF& r)
{
    if (r.empty())
        return {};
    const int left = static_cast<int>(std::floor(held(r.left)));
    const int top = static_cast<int>(std::floor(held(r.top)));
    const int right = static_cast<int>(std::ceil(held(r.right)));
    const int bottom = static_cast<int>(std::ceil(held(r.bottom)));
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

namespace {

// The screen's font where `deviceDpi` is 0.
const QFont& cachedFont(const FontSpec& wanted, int deviceDpi)
{
    struct Entry {
        FontSpec asked;
        int dpi;
        QFont font;
    };
    static std::deque<Entry> cache;  // a deque keeps the returned references valid
    for (const Entry& e : cache) {
        if (e.asked.face == wanted.face && e.asked.points == wanted.points
            && e.asked.bold == wanted.bold && e.dpi == deviceDpi)
            return e.font;
    }
    cache.push_back(
        {wanted, deviceDpi, deviceDpi == 0 ? qtFont(wanted) : qtFontOn(wanted, deviceDpi)});
    return cache.back().font;
}

}  // namespace

const QFont& cachedFont(const FontSpec& wanted) { return cachedFont(wanted, 0); }

const QFont& fontOn(const FontSpec& wanted, const QPainter& p)
{
    return cachedFont(wanted, p.device()->logicalDpiY());
}

void paintLine(QPainter& p, const LineOverlay& line, const QRect& canvas)
{
    QPen pen(colourOf(line.colour()), line.width());
    pen.setCapStyle(Qt::RoundCap);
    holdToADevicePixel(pen, p.deviceTransform().m11());
    p.setPen(pen);
    const QPoint a(whole(line.x1()), whole(line.y1())), b(whole(line.x2()), whole(line.y2()));
    const qreal reach = line.footprint().reach;
    const QRectF within = QRectF(canvas).adjusted(-reach, -reach, reach, reach);
    if (within.contains(a) && within.contains(b)) {
        p.drawLine(a, b);
        return;
    }
    // Cut, at whole pixels too, where neither the pen nor its cap reaches the canvas.
    QPointF from(a), to(b);
    if (clipTo(within, from, to))
        p.drawLine(from.toPoint(), to.toPoint());
}

namespace {

// Whether the shape's box holds a pixel: one that does not paints nothing.
bool hasArea(const ShapeOverlay& shape)
{
    return whole(shape.width()) > 0 && whole(shape.height()) > 0;
}

// The largest circle that fits the box, centred in it, its border inside the box.
QRectF circleOf(const ShapeOverlay& shape)
{
    const int left = whole(shape.left()), top = whole(shape.top());
    const int width = whole(shape.width()), height = whole(shape.height());
    const int diameter = std::min(width, height);
    const qreal inset = shape.style().borderWidth / 2.0;
    return QRectF(left + (width - diameter) / 2.0 + inset - 0.5,
                  top + (height - diameter) / 2.0 + inset - 0.5, diameter - 2 * inset,
                  diameter - 2 * inset);
}

// A circle's pixels on a device that the painter maps canvas pixels onto so, as rings of one
// colour each: its border's ring, and for a filled circle the inside of that ring as well (one
// ring from the centre where they have the same colour).
template <class Paint>
void forEachRing(const ShapeOverlay& shape, const QTransform& device, Paint&& paint)
{
    const ShapeOverlay::Style& style = shape.style();
    const qreal halfPen = style.borderWidth * device.m11() / 2;
    const QRectF circle = circleOf(shape);
    const qreal radius = circle.width() / 2 * device.m11();
    const QPointF centre = device.map(circle.center());
    const qreal inner = std::max(0.0, radius - halfPen);
    if (style.form == ShapeOverlay::Form::FilledCircle) {
        if (style.fill == style.border) {
            paint(Ring{centre, 0, radius + halfPen}, style.border);
            return;
        }
        paint(Ring{centre, 0, inner}, style.fill);
    }
    paint(Ring{centre, inner, radius + halfPen}, style.border);
}

// Where Qt's raster engine paints a circle unrotated on an image.
bool paintsAsRingsOn(QPainter& p, const ShapeOverlay& shape)
{
    const QPaintEngine* engine = p.paintEngine();
    return paintsAsRings(shape, p.deviceTransform().m11()) && engine->type() == QPaintEngine::Raster
        && engine->paintDevice() && engine->paintDevice()->devType() == QInternal::Image
        && p.deviceTransform().type() <= QTransform::TxScale;
}

void paintRings(QPainter& p, const ShapeOverlay& shape)
{
    const QPaintEngine* engine = p.paintEngine();
    QRect area = static_cast<const QImage*>(engine->paintDevice())->rect();
    if (!engine->systemClip().isEmpty())
        area &= engine->systemClip().boundingRect();
    if (p.hasClipping())
        area &= p.deviceTransform().mapRect(p.clipBoundingRect()).toAlignedRect();
    const QTransform device = p.deviceTransform();
    p.save();
    p.resetTransform();
    p.setWorldTransform(p.deviceTransform().inverted());  // the painter speaks device pixels
    forEachRing(shape, device, [&](const Ring& ring, Rgb colour) {
        forEachRingSpan(ring, area, [&](int y, int first, int last) {
            p.fillRect(QRect(first, y, last - first + 1, 1), colourOf(colour));
        });
    });
    p.restore();
}

}  // namespace

bool paintsAsRings(const ShapeOverlay& shape, qreal deviceScale)
{
    return shape.style().form != ShapeOverlay::Form::FilledSquare
        && shape.style().borderWidth * deviceScale > 1;
}

void paintShape(QPainter& p, const ShapeOverlay& shape)
{
    const ShapeOverlay::Style& style = shape.style();
    if (!hasArea(shape))
        return;
    if (paintsAsRingsOn(p, shape)) {
        paintRings(p, shape);
        return;
    }
    QPen pen(colourOf(style.border), style.borderWidth);
    holdToADevicePixel(pen, p.deviceTransform().m11());
    p.setPen(pen);
    if (style.form == ShapeOverlay::Form::FilledSquare) {
        p.setBrush(colourOf(style.fill));
        p.drawRect(QRect(whole(shape.left()), whole(shape.top()), whole(shape.width()) - 1,
                         whole(shape.height()) - 1));
        return;
    }
    p.setBrush(style.form == ShapeOverlay::Form::FilledCircle ? QBrush(colourOf(style.fill))
                                                               : QBrush(Qt::NoBrush));
    p.drawEllipse(circleOf(shape));
}

void paintRingsOnto(QImage& screen, const ShapeOverlay& shape, const QTransform& device,
                    const std::vector<QRect>& areas, const QRect& drawingArea)
{
    if (!hasArea(shape))
        return;
    const ImageRows rows(screen);
    const QRect within = drawingArea & screen.rect();
    forEachRing(shape, device, [&](const Ring& ring, Rgb colour) {
        // The rectangles of a repaint come in bands of the same rows: each row's spans are
        // found once for its band.
        for (std::size_t first = 0; first < areas.size();) {
            std::size_t end = first + 1;
            QRect band = areas[first];
            while (end < areas.size() && areas[end].top() == band.top()
                   && areas[end].bottom() == band.bottom())
                band |= areas[end++];
            forEachRingSpan(ring, band & within, [&](int y, int from, int to) {
                for (std::size_t i = first; i < end; ++i) {
                    const int left = std::max({from, areas[i].left(), within.left()});
                    const int right = std::min({to, areas[i].right(), within.right()});
                    if (left <= right)
                        fillPixels(rows[y] + left, rows[y] + right + 1, 0xFF000000u | colour);
                }
            });
            first = end;
        }
    });
}

const QStaticText& LaidOutCaptions::of(const LabelOverlay& label, qreal scale, const QFont& font)
{
    const auto found = entries_.find(&label);
    if (found != entries_.end() && found->second.caption == label.caption()
        && found->second.scale == scale && found->second.font == font)
        return found->second.text;
    QStaticText text(QString::fromStdString(label.caption()));
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform::fromScale(scale, scale), font);
    return entries_
        .insert_or_assign(&label, Entry{label.caption(), scale, font, std::move(text)})
        .first->second.text;
}

void paintLabel(QPainter& p, const LabelOverlay& label, Rgb text, LaidOutCaptions& captions)
{
    const LabelOverlay::Style& style = label.style();
    const QRectF box(whole(label.left()), whole(label.top()), label.size().width,
                     label.size().height);
    p.fillRect(box, colourOf(style.background));
    p.setPen(colourOf(text));
    const QFont& font = fontOn(style.font, p);
    p.setFont(font);
    if (drawsLaidOut(p, label.caption())) {
        p.drawStaticText(box.topLeft(), captions.of(label, p.deviceTransform().m11(), font));
        return;
    }
    // The box fits the text, so there is nothing to clip; and text clipped to its box is lost
    // where the window is recorded and played back onto a printed page.
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
               QString::fromStdString(label.caption()));
}
