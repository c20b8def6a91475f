#include "platform/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/AccessibleText.h"
#include "platform/CanvasWidget.h"

namespace {

QRect enclosing(const QRectF& area)
{
    return area.toAlignedRect().adjusted(-1, -1, 1, 1);
}

}  // namespace

struct Canvas::Impl {
    Impl(int width, int height, Rgb background)
        : widget(width, height), background(0xFF000000u | background)
    {
        widget.image().fill(this->background);
    }

    QPen pen(int colour) const
    {
        QPen p(QColor::fromRgb(paletteColour(colour)), drawWidth);
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
        return p;
    }

    // Draws into the image and marks what the drawing covered.
    template <class Draw>
    void draw(int colour, const QRectF& area, Draw&& drawWith)
    {
        QPainter painter(&widget.image());
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(pen(colour));
        painter.setBrush(Qt::NoBrush);
        drawWith(painter);
        const qreal margin = drawWidth / 2.0 + 1;
        inked(enclosing(area.adjusted(-margin, -margin, margin, margin)));
    }

    // Marks pixels of the image as drawn on since the last clear, and as needing a repaint.
    void inked(const QRect& area)
    {
        const QRect onImage = area & widget.image().rect();
        inkedArea |= onImage;
        widget.invalidate(onImage);
    }

    CanvasWidget widget;
    QRgb background;
    int drawWidth = 1;
    bool fillSolid = false;
    int fillColour = 0;
    // Everything outside this rectangle still has the background colour, so a clear only
    // needs to paint it.
    QRect inkedArea;
    FloodFill filler;
    std::deque<LineOverlay> lines;
    std::deque<ShapeOverlay> shapes;
    std::deque<LabelOverlay> labels;
};

Canvas::Canvas(int width, int height, Rgb background)
    : impl_(std::make_unique<Impl>(width, height, background))
{
}

Canvas::~Canvas() = default;

int Canvas::width() const { return impl_->widget.image().width(); }
int Canvas::height() const { return impl_->widget.image().height(); }

void Canvas::clear()
{
    const QRect area = impl_->inkedArea;
    if (area.isEmpty())
        return;
    QImage& image = impl_->widget.image();
    const int width = area.width();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y)) + area.left();
        std::fill(row, row + width, impl_->background);
    }
    impl_->widget.invalidate(area);
    impl_->inkedArea = QRect();
}

void Canvas::line(float x1, float y1, float x2, float y2, int colour)
{
    const QPointF a(x1, y1), b(x2, y2);
    impl_->draw(colour, QRectF(a, b).normalized(), [&](QPainter& p) { p.drawLine(a, b); });
}

void Canvas::circle(float x, float y, float radius, int colour)
{
    const QPointF centre(x, y);
    const QRectF box(x - radius, y - radius, 2 * radius, 2 * radius);
    impl_->draw(colour, box.normalized(),
                [&](QPainter& p) { p.drawEllipse(centre, qreal(radius), qreal(radius)); });
}

void Canvas::setDrawWidth(int pixels) { impl_->drawWidth = std::max(1, pixels); }
int Canvas::drawWidth() const { return impl_->drawWidth; }
void Canvas::setFillSolid(bool solid) { impl_->fillSolid = solid; }
bool Canvas::fillSolid() const { return impl_->fillSolid; }
void Canvas::setFillColour(int colour) { impl_->fillColour = colour; }
int Canvas::fillColour() const { return impl_->fillColour; }

void Canvas::floodFill(int x, int y, int boundary)
{
    if (!impl_->fillSolid)
        return;
    QImage& image = impl_->widget.image();
    PixelBuffer buffer{reinterpret_cast<std::uint32_t*>(image.bits()), image.width(),
                       image.height(), static_cast<int>(image.bytesPerLine() / 4)};
    const PixelRect painted =
        impl_->filler.fill(buffer, x, y, 0xFF000000u | paletteColour(boundary),
                           0xFF000000u | paletteColour(impl_->fillColour));
    if (!painted.empty())
        impl_->inked(QRect(QPoint(painted.left, painted.top), QPoint(painted.right, painted.bottom)));
}

Rgb Canvas::pixel(int x, int y) const
{
    const QImage& image = impl_->widget.image();
    if (!image.valid(x, y))
        return 0;
    return image.pixel(x, y) & 0xFFFFFFu;
}

LineOverlay& Canvas::addLine(int depth, Rgb colour, int width)
{
    LineOverlay& line = impl_->lines.emplace_back(impl_->widget, depth, colour, width);
    impl_->widget.insertOverlay(&line);
    return line;
}

LineOverlay& Canvas::addLineLike(const LineOverlay& model, int depth)
{
    LineOverlay& line = addLine(depth, model.colour(), model.width());
    line.setVisible(false);
    return line;
}

ShapeOverlay& Canvas::addShape(int depth, const ShapeOverlay::Style& style)
{
    ShapeOverlay& shape = impl_->shapes.emplace_back(impl_->widget, depth, style);
    impl_->widget.insertOverlay(&shape);
    return shape;
}

LabelOverlay& Canvas::addLabel(int depth, const LabelOverlay::Style& style)
{
    LabelOverlay& label = impl_->labels.emplace_back(impl_->widget, depth, style);
    impl_->widget.insertOverlay(&label);
    return label;
}

void Canvas::setAccessibleName(const std::string& name)
{
    ::setAccessibleName(impl_->widget, QString::fromStdString(name));
}

void Canvas::setAccessibleDescription(const std::string& description)
{
    ::setAccessibleDescription(impl_->widget, QString::fromStdString(description));
}

void Canvas::onPointerDown(PointerHandler handler) { impl_->widget.pressed = std::move(handler); }
void Canvas::onPointerMove(PointerHandler handler) { impl_->widget.moved = std::move(handler); }
void Canvas::onPointerUp(PointerHandler handler) { impl_->widget.released = std::move(handler); }

CanvasWidget& Canvas::widget() { return impl_->widget; }
