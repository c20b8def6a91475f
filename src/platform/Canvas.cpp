// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "platform/AccessibleText.h"
#include "platform/CanvasWidget.h"
#include "platform/PixelRuns.h"
#include "platform/Pixels.h"
#include "platform/RectSet.h"

namespace {

constexpr QRgb kOpaque = 0xFF000000u;
constexpr int kInkRects = 8;

QRect enclosing(const QRectF& area)
{
    return area.toAlignedRect().adjusted(-1, -1, 1, 1);
}

// A line or a circle drawn during a batch, until it is drawn again in the background colour.
struct Outline {
    bool circle = false;
    std::array<float, 4> shape{};  // x1, y1, x2, y2 of a line; x, y, radius of a circle
    int width = 1;
    QRect area = {};
    // Drawn where the screen showed the background when the batch began.
    bool unseen = false;

    bool sameAs(const Outline& other) const
    {
        return circle == other.circle && shape == other.shape && width == other.width;
    }
};

// A picture painted on a blank canvas, and where it stands on the image and on the screen.
struct Picture {
    std::vector<double> key;  // the drawing settings it started from, then the caller's key
    bool kept = false;
    PixelRuns pixels;
    int drawWidth = 1;
    bool fillSolid = false;
    int fillColour = 0;
    // Its pixels lie on the image, under whatever was drawn since.
    bool laid = false;
    // A clear took it off the image, and the screen is still to be told.
    bool wipeUntold = false;
    // Marked for repaint, where it lies, since it was laid: where the screen shows it no more.
    RectSet<16> drawnOver;

    bool covers(const QRect& area) const
    {
        return (laid || wipeUntold) && pixels.cover().intersects(area);
    }
};

}  // namespace

struct Canvas::Impl {
    Impl(int width, int height, Rgb background)
        : widget(width, height), background(kOpaque | background)
    {
        widget.image().fill(this->background);
        widget.beforeRepaint = [this] { tellWipe(); };
    }

    // Pens are made once for each colour and width: drawing allocates nothing.
    const QPen& pen(int colour)
    {
        const unsigned index = static_cast<unsigned>(colour) % pens.size();
        if (penWidths[index] != drawWidth) {
            pens[index] = QPen(QColor::fromRgb(paletteColour(colour)), drawWidth);
            pens[index].setCapStyle(Qt::RoundCap);
            pens[index].setJoinStyle(Qt::RoundJoin);
            penWidths[index] = drawWidth;
        }
        return pens[index];
    }

    static void prepare(QPainter& painter)
    {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
    }

    // Marks pixels of the image as changed, for the screen.
    void mark(const QRect& area)
    {
        widget.invalidate(area);
        if (picture.covers(area))
            picture.drawnOver.add(area);
    }

    // Draws into the image and marks what the drawing covered.
    template <class Draw>
    void draw(int colour, const QRectF& bounds, bool circle, std::array<float, 4> shape,
              Draw&& drawWith)
    {
        Outline outline{circle, shape, drawWidth};
        const qreal margin = drawWidth / 2.0 + 1;
        outline.area = enclosing(bounds.adjusted(-margin, -margin, margin, margin))
            & widget.image().rect();
        if (batches > 0) {
            batchPainter.setPen(pen(colour));
            drawWith(batchPainter);
        } else {
            QPainter painter(&widget.image());
            prepare(painter);
            painter.setPen(pen(colour));
            drawWith(painter);
        }
        if (outline.area.isEmpty())
            return;
        const bool erasing = (kOpaque | paletteColour(colour)) == background;
        if (batches == 0) {
            if (!erasing)
                ink.add(outline.area);
            mark(outline.area);
        } else if (erasing) {
            erase(outline);
        } else {
            outline.unseen = !inkAtStart.intersects(outline.area) && !picture.covers(outline.area);
            if (!outline.unseen)
                mark(outline.area);
            outlines.push_back(outline);
        }
    }

    // The outline drawn again in the background colour takes the earlier one away; where that
    // lay only on what the screen shows as background, the screen needs to know nothing.
    void erase(const Outline& retrace)
    {
        const auto drawn = std::find_if(outlines.rbegin(), outlines.rend(),
                                        [&](const Outline& o) { return o.sameAs(retrace); });
        if (drawn != outlines.rend()) {
            const bool unseen = drawn->unseen;
            outlines.erase(std::next(drawn).base());
            if (unseen)
                return;
        }
        mark(retrace.area);
    }

    void beginBatch()
    {
        if (batches++ > 0)
            return;
        inkAtStart = ink;
        batchPainter.begin(&widget.image());
        prepare(batchPainter);
    }

    void endBatch()
    {
        if (--batches > 0)
            return;
        batchPainter.end();
        for (const Outline& o : outlines) {
            ink.add(o.area);
            if (o.unseen)
                mark(o.area);
        }
        outlines.clear();
    }

    void fillRect(const QRect& area)
    {
        QImage& image = widget.image();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            fillPixels(row + area.left(), row + area.right() + 1, background);
        }
    }

    void clear()
    {
        for (const Outline& o : outlines)
            fillRect(o.area);
        outlines.clear();
        for (const QRect& r : ink) {
            fillRect(r);
            mark(r);
        }
        ink.clear();
        if (picture.laid) {
            // Most clears are followed by the same picture again: until the handler has
            // returned, the screen need not hear of it.
            picture.pixels.wipeFrom(widget.image(), background);
            picture.laid = false;
            picture.wipeUntold = true;
            widget.repaintSoon();
        }
    }

    // The picture was wiped and not laid again: the screen is told now.
    void tellWipe()
    {
        if (!picture.wipeUntold)
            return;
        for (const QRect& r : picture.pixels.cover())
            widget.invalidate(r);
        picture.wipeUntold = false;
        picture.drawnOver.clear();
    }

    // Everything outside the ink, the outlines and the picture has the background colour.
    bool blank() const { return ink.empty() && outlines.empty() && !picture.laid; }

    const std::vector<double>& keyOf(std::span<const double> callers)
    {
        scratchKey.assign({double(drawWidth), double(fillSolid), double(fillColour)});
        scratchKey.insert(scratchKey.end(), callers.begin(), callers.end());
        return scratchKey;
    }

    Recall recall(std::span<const double> key)
    {
        if (!blank())
            return Recall::Paint;
        const std::vector<double>& full = keyOf(key);
        if (picture.key == full) {
            if (!picture.kept)
                return Recall::PaintAndKeep;
            replay();
            return Recall::Replayed;
        }
        tellWipe();
        picture.key = full;
        picture.kept = false;
        return Recall::Paint;
    }

    // What painting left on the blank canvas is the picture, laid on the image from now on.
    void keep()
    {
        QRect area = ink.bounds();
        for (const Outline& o : outlines)
            area |= o.area;
        picture.pixels.capture(widget.image(), area, background);
        picture.drawWidth = drawWidth;
        picture.fillSolid = fillSolid;
        picture.fillColour = fillColour;
        picture.kept = true;
        picture.laid = true;
        picture.drawnOver.clear();
        ink.clear();
    }

    // Where the screen still shows the picture, only what was drawn over it needs a repaint.
    void replay()
    {
        picture.pixels.layOn(widget.image());
        if (picture.wipeUntold) {
            for (const QRect& r : picture.drawnOver)
                widget.invalidate(r);
        } else {
            for (const QRect& r : picture.pixels.cover())
                widget.invalidate(r);
        }
        picture.laid = true;
        picture.wipeUntold = false;
        picture.drawnOver.clear();
        drawWidth = picture.drawWidth;
        fillSolid = picture.fillSolid;
        fillColour = picture.fillColour;
    }

    CanvasWidget widget;
    QRgb background;
    int drawWidth = 1;
    bool fillSolid = false;
    int fillColour = 0;
    std::array<QPen, 16> pens;
    std::array<int, 16> penWidths{};  // 0: not made yet
    // Everything outside these rectangles, the outlines and the picture has the background
    // colour, so that a clear only needs to paint them.
    RectSet<kInkRects> ink;
    int batches = 0;
    QPainter batchPainter;
    RectSet<kInkRects> inkAtStart;
    std::vector<Outline> outlines;
    Picture picture;
    std::vector<double> scratchKey;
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

void Canvas::clear() { impl_->clear(); }

void Canvas::line(float x1, float y1, float x2, float y2, int colour)
{
    const QPointF a(x1, y1), b(x2, y2);
    impl_->draw(colour, QRectF(a, b).normalized(), false, {x1, y1, x2, y2},
                [&](QPainter& p) { p.drawLine(a, b); });
}

void Canvas::circle(float x, float y, float radius, int colour)
{
    const QPointF centre(x, y);
    const QRectF box(x - radius, y - radius, 2 * radius, 2 * radius);
    impl_->draw(colour, box.normalized(), true, {x, y, radius, 0},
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
    Impl& d = *impl_;
    if (!d.fillSolid)
        return;
    QImage& image = d.widget.image();
    const QRgb colour = kOpaque | paletteColour(d.fillColour);
    PixelBuffer buffer{reinterpret_cast<std::uint32_t*>(image.bits()), image.width(),
                       image.height(), static_cast<int>(image.bytesPerLine() / 4)};
    const PixelRect painted =
        d.filler.fill(buffer, x, y, kOpaque | paletteColour(boundary), colour);
    if (painted.empty())
        return;
    const QRect area(QPoint(painted.left, painted.top), QPoint(painted.right, painted.bottom));
    if (colour != d.background)
        d.ink.add(area);
    d.mark(area);
}

Rgb Canvas::pixel(int x, int y) const
{
    const QImage& image = impl_->widget.image();
    if (!image.valid(x, y))
        return 0;
    return image.pixel(x, y) & 0xFFFFFFu;
}

Canvas::Batch::Batch(Canvas& canvas) : canvas_(canvas) { canvas_.impl_->beginBatch(); }
Canvas::Batch::~Batch() { canvas_.impl_->endBatch(); }

Canvas::Recall Canvas::recall(std::span<const double> key) { return impl_->recall(key); }
void Canvas::keepPicture() { impl_->keep(); }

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
