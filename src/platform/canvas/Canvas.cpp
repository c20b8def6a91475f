// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "platform/AccessibleText.h"
#include "platform/canvas/CanvasContents.h"
#include "platform/canvas/CanvasMarks.h"
#include "platform/canvas/CanvasWidget.h"
#include "platform/canvas/RememberedPicture.h"
#include "platform/canvas/repaint/BandExtents.h"
#include "platform/canvas/repaint/BandedRects.h"
#include "platform/canvas/repaint/BatchFills.h"
#include "platform/canvas/repaint/BatchOutline.h"
#include "platform/canvas/repaint/ImageRows.h"
#include "platform/canvas/repaint/Pixels.h"
#include "platform/canvas/repaint/RectSet.h"
#include "platform/canvas/repaint/ShownFills.h"

namespace {

constexpr QRgb kOpaque = 0xFF000000u;
constexpr int kInkBandRows = 16;
constexpr int kInkPerBand = 4;
// Beyond this many marks since the last clear, a change of resolution resamples the image
// once instead of drawing the marks anew: a long session without a clear still rescales fast.
constexpr std::size_t kMostRecorded = 200000;
// Contents kept with up to this many marks are laid down again by drawing their marks anew,
// which costs less than keeping their pixels; longer ones keep their pixels.
constexpr std::size_t kMostReplayed = 2000;

}  // namespace

struct Canvas::Impl {
    Impl(int width, int height, Rgb background)
        : widget(width, height, background), background(kOpaque | background)
    {
        widget.image().fill(this->background);
        painter.imageIsBlank(this->background);
        widget.beforeRepaint = [this] {
            tellWipe();
            tellWipedFills();
        };
        widget.resolutionChanged = [this] { redraw(); };
        widget.figureImage = [this](qreal scale) { return figureAt(scale); };
        widget.blankAt = [this](const QRect& area) { return batches == 0 && onBackground(area); };
    }

    qreal scale() const { return widget.scale(); }

    // Marks pixels of the image as changed, for the screen.
    void mark(const QRect& area)
    {
        widget.invalidate(area);
        if (picture.covers(area))
            picture.drawnOver.add(area);
    }

    void record(const CanvasMark& drawn)
    {
        if (recordLost)
            return;
        if (marks.size() >= kMostRecorded) {
            recordLost = true;
            marks.clear();
            marks.shrink_to_fit();
            return;
        }
        marks.push_back(drawn);
    }

    // Runs `paint` with the mark painter on the image: the batch's, or one of its own.
    template <class Paint>
    decltype(auto) painting(Paint&& paint)
    {
        if (batches > 0)
            return paint();
        painter.begin(widget.image(), scale());
        decltype(auto) result = paint();
        painter.end();
        return result;
    }

    // Draws a line or circle into the image and marks what the drawing covered. In a batch the
    // outline waits until something looks at the image: drawn again before that, in any colour,
    // it covers the same pixels, so only its last drawing is painted.
    void draw(const CanvasMark& drawn)
    {
        record(drawn);
        if (batches == 0) {
            paintOutline(drawn);
            return;
        }
        const BatchOutline outline = outlineOf(drawn);
        std::erase_if(waiting, [&](const CanvasMark& m) { return outlineOf(m).sameAs(outline); });
        waiting.push_back(drawn);
    }

    // The line or circle as the batch tells its outlines apart, nothing painted yet.
    static BatchOutline outlineOf(const CanvasMark& drawn)
    {
        return {drawn.kind == CanvasMark::Kind::Circle,
                {drawn.x1, drawn.y1, drawn.x2, drawn.y2}, drawn.width, {}, {}};
    }

    void paintWaiting()
    {
        for (const CanvasMark& drawn : waiting)
            paintOutline(drawn);
        waiting.clear();
    }

    void paintOutline(const CanvasMark& drawn)
    {
        const bool erasing = (kOpaque | paletteColour(drawn.colour)) == background;
        // The background colour drawn where the image holds nothing else changes nothing.
        if (batches > 0 && erasing && onBackground(painter.bounds(drawn)))
            return;
        BatchOutline outline = outlineOf(drawn);
        outline.pieces = painting([&] { return painter.drawOutline(drawn); });
        if (outline.pieces.empty())
            return;
        if (batches == 0) {
            for (const QRect& piece : outline.pieces) {
                if (!erasing)
                    ink.add(piece);
                mark(piece);
            }
        } else if (erasing) {
            erase(outline);
        } else {
            for (const QRect& piece : outline.pieces) {
                if (inkAtStart.intersects(piece) || picture.covers(piece))
                    mark(piece);
                else
                    outline.unseen.push_back(piece);
            }
            outlines.push_back(std::move(outline));
        }
    }

    // Whether the image has the background colour all over `area`.
    bool onBackground(const QRect& area) const
    {
        return batchFills.empty() && !ink.intersects(area) && !fillInk.intersects(area)
            && !picture.covers(area)
            && std::none_of(outlines.begin(), outlines.end(), [&](const BatchOutline& o) {
                   return std::any_of(o.pieces.begin(), o.pieces.end(),
                                      [&](const QRect& piece) { return piece.intersects(area); });
               });
    }

    void floodFill(int x, int y, int boundary)
    {
        const CanvasMark drawn{CanvasMark::Kind::Fill, 1, fillColour, boundary,
                               static_cast<float>(x), static_cast<float>(y)};
        record(drawn);
        paintWaiting();
        const auto& runs = painting([&]() -> decltype(auto) { return painter.fill(drawn); });
        const bool inks = (kOpaque | paletteColour(fillColour)) != background;
        if (batches > 0) {
            batchFills.add(runs, !inks);
            return;
        }
        filled.cover(runs);
        filled.forEach([&](const QRect& area) {
            if (inks)
                ink.add(area);
            mark(area);
        });
    }

    // The batch's fills so far are ink where they left a colour. Where they left the
    // background, the screen needs to know only if it showed anything else when the batch
    // began. As a batch ends its fills are recorded, and the screen is told only where they
    // changed what it showed since the clear before.
    void settleFills(bool batchEnd = false)
    {
        if (batchFills.empty()) {
            if (batchEnd && shown.wiped())
                tellChangedFills();
            return;
        }
        batchFills.settle(inkedRuns, wipedRuns);
        if (batchEnd) {
            // An earlier batch's fills that no clear wiped are ink like any other.
            fillInk.forEach([&](const QRect& area) { ink.add(area); });
            fillInk.clear();
            shown.record(inkedRuns);
            filled.cover(shown.recorded());
            filled.forEach([&](const QRect& area) { fillInk.add(area); });
            tellChangedFills();
        } else {
            tellWipedFills();
            filled.cover(inkedRuns);
            filled.forEach([&](const QRect& area) {
                ink.add(area);
                mark(area);
            });
        }
        filled.cover(wipedRuns);
        filled.forEach([&](const QRect& area) {
            if (inkAtStart.intersects(area) || picture.covers(area))
                mark(area);
        });
    }

    void tellChangedFills()
    {
        shown.changes(ImageRows(widget.image()), changedRuns);
        markRuns(changedRuns);
    }

    // The fills a clear wiped, where no batch came to tell what changed.
    void tellWipedFills()
    {
        if (!shown.wiped())
            return;
        shown.takeWiped(changedRuns);
        markRuns(changedRuns);
    }

    // Runs of pixels marked by their width in each band of rows.
    void markRuns(const std::vector<BatchFills::Run>& runs)
    {
        filled.cover(runs);
        filled.forEach([&](const QRect& area) { mark(area); });
    }

    // The outline drawn again in the background colour takes the earlier one away; where that
    // lay only on what the screen shows as background, the screen needs to know nothing.
    void erase(const BatchOutline& retrace)
    {
        const auto drawn = std::find_if(outlines.rbegin(), outlines.rend(),
                                        [&](const BatchOutline& o) { return o.sameAs(retrace); });
        if (drawn != outlines.rend()) {
            outlines.erase(std::next(drawn).base());
            return;
        }
        for (const QRect& piece : retrace.pieces)
            mark(piece);
    }

    void beginBatch()
    {
        if (batches++ > 0)
            return;
        inkAtStart = ink;
        fillInk.forEach([&](const QRect& area) { inkAtStart.add(area); });
        painter.begin(widget.image(), scale());
    }

    void endBatch()
    {
        if (batches == 1)
            paintWaiting();
        if (--batches > 0)
            return;
        settleFills(true);
        painter.end();
        for (const BatchOutline& o : outlines) {
            for (const QRect& piece : o.pieces)
                ink.add(piece);
            for (const QRect& piece : o.unseen)
                mark(piece);
        }
        outlines.clear();
    }

    void fillRect(const QRect& area)
    {
        const ImageRows rows(widget.image());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            QRgb* row = rows[y];
            fillPixels(row + area.left(), row + area.right() + 1, background);
        }
    }

    void clear()
    {
        waiting.clear();
        settleFills();
        // What the screen shows of the last batch's fills is read before anything is wiped.
        shown.wipe(ImageRows(widget.image()), background);
        fillInk.clear();
        if (shown.wiped())
            widget.repaintSoon();
        marks.clear();
        recordLost = false;
        for (const BatchOutline& o : outlines) {
            for (const QRect& piece : o.pieces)
                fillRect(piece);
        }
        outlines.clear();
        ink.forEach([&](const QRect& r) {
            fillRect(r);
            mark(r);
        });
        ink.clear();
        if (picture.laid) {
            // Most clears are followed by the same picture again: until the handler has
            // returned, the screen need not hear of it.
            picture.pixels.wipeFrom(widget.image(), background);
            picture.laid = false;
            picture.wipeUntold = true;
            widget.repaintSoon();
        }
        painter.imageIsBlank(background);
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

    // Everything outside the ink, the outlines and the picture has the background colour, and
    // no outline waits to be painted.
    bool blank() const
    {
        return ink.empty() && fillInk.empty() && waiting.empty() && outlines.empty()
            && batchFills.empty() && !picture.laid;
    }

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
            if (!picture.kept) {
                pictureStart = marks.size();
                return Recall::PaintAndKeep;
            }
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
        paintWaiting();
        settleFills();
        QRect area = ink.bounds() | fillInk.bounds();
        for (const BatchOutline& o : outlines) {
            for (const QRect& piece : o.pieces)
                area |= piece;
        }
        picture.pixels.capture(widget.image(), area, background);
        picture.marks.assign(marks.begin() + std::ptrdiff_t(std::min(pictureStart, marks.size())),
                             marks.end());
        picture.drawWidth = drawWidth;
        picture.fillSolid = fillSolid;
        picture.fillColour = fillColour;
        picture.kept = true;
        picture.laid = true;
        picture.drawnOver.clear();
        ink.clear();
        fillInk.clear();
        shown.record({});
    }

    // Where the screen still shows the picture, only what was drawn over it needs a repaint.
    void replay()
    {
        picture.pixels.layOn(widget.image());
        painter.imageChangedElsewhere();
        if (picture.wipeUntold) {
            for (const QRect& r : picture.drawnOver)
                widget.invalidate(r);
        } else {
            for (const QRect& r : picture.pixels.cover())
                widget.invalidate(r);
        }
        for (const CanvasMark& m : picture.marks)
            record(m);
        picture.laid = true;
        picture.wipeUntold = false;
        picture.drawnOver.clear();
        drawWidth = picture.drawWidth;
        fillSolid = picture.fillSolid;
        fillColour = picture.fillColour;
    }

    // The image as its marks give it at `scale`; resampled from the image as it is where the
    // marks are no longer all known.
    QImage figureAt(qreal scale)
    {
        const QSize size(widget.canvasWidth(), widget.canvasHeight());
        if (recordLost)
            return widget.image().scaled(qRound(size.width() * scale),
                                         qRound(size.height() * scale), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
        return replayMarks(marks, size, scale, background);
    }

    // The resolution changed: the image is drawn anew at the new one, and everything is ink.
    void redraw()
    {
        const qreal before = imageScale;
        imageScale = scale();
        if (before == imageScale)
            return;
        QImage image = recordLost ? widget.image().scaled(
                                        qRound(widget.canvasWidth() * imageScale),
                                        qRound(widget.canvasHeight() * imageScale),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  : figureAt(imageScale);
        takeNewImage(std::move(image));
    }

    // The whole image is new: everything is ink, nothing is remembered or known to the mark
    // painter, and all of it is repainted.
    void takeNewImage(QImage image)
    {
        widget.replaceImage(std::move(image));
        painter.imageChangedElsewhere();
        waiting.clear();
        outlines.clear();
        ink.clear();
        ink.add(widget.image().rect());
        fillInk.clear();
        shown.forget();
        picture = RememberedPicture{};
    }

    // The record alone where drawing it anew costs little; the pixels too where it is long
    // or lost.
    std::shared_ptr<const CanvasContents> contents(const CanvasContents* earlier) const
    {
        auto kept = std::make_shared<CanvasContents>();
        kept->size = widget.image().size();
        kept->scale = imageScale;
        kept->recordLost = recordLost;
        if (!recordLost)
            kept->record = keepRecord(marks, earlier ? earlier->record : nullptr);
        if (recordLost || marks.size() > kMostReplayed)
            kept->rows = packRows(widget.image());
        kept->drawWidth = drawWidth;
        kept->fillSolid = fillSolid;
        kept->fillColour = fillColour;
        return kept;
    }

    // Like a change of resolution, the whole image is new.
    void restore(const CanvasContents& kept)
    {
        marks = recordMarks(kept.record.get());
        recordLost = kept.recordLost;
        drawWidth = kept.drawWidth;
        fillSolid = kept.fillSolid;
        fillColour = kept.fillColour;
        if (kept.rows.isEmpty() || (!recordLost && kept.scale != scale())) {
            imageScale = scale();
            takeNewImage(figureAt(imageScale));
        } else {
            imageScale = kept.scale;
            takeNewImage(unpackRows(kept.rows, kept.size));
        }
        redraw();
    }

    CanvasWidget widget;
    QRgb background;
    qreal imageScale = 1;
    int drawWidth = 1;
    bool fillSolid = false;
    int fillColour = 0;
    MarkPainter painter;
    // What was drawn since the last clear, unless there was too much of it.
    std::vector<CanvasMark> marks;
    bool recordLost = false;
    std::size_t pictureStart = 0;
    // Everything outside these rectangles, the outlines and the picture has the background
    // colour, so that a clear only needs to paint them.
    BandedRects<kInkBandRows, kInkPerBand> ink;
    // The last batch's fills, recorded in `shown`: like ink, but a clear does not tell the
    // screen of them.
    BandedRects<kInkBandRows, kInkPerBand> fillInk;
    ShownFills shown;
    std::vector<BatchFills::Run> changedRuns;
    int batches = 0;
    BandedRects<kInkBandRows, kInkPerBand> inkAtStart;
    BandExtents<kInkBandRows> filled;  // the last fill's
    BatchFills batchFills;
    std::vector<BatchFills::Run> inkedRuns, wipedRuns;
    std::vector<CanvasMark> waiting;  // drawn in the batch, not yet painted
    std::vector<BatchOutline> outlines;
    RememberedPicture picture;
    std::vector<double> scratchKey;
    std::deque<LineOverlay> lines;
    std::deque<ShapeOverlay> shapes;
    std::deque<LabelOverlay> labels;
};

Canvas::Canvas(int width, int height, Rgb background)
    : impl_(std::make_unique<Impl>(width, height, background))
{
}

Canvas::~Canvas() = default;

int Canvas::width() const { return impl_->widget.canvasWidth(); }
int Canvas::height() const { return impl_->widget.canvasHeight(); }

void Canvas::clear()
{
    ++changes_;
    impl_->clear();
}

void Canvas::line(float x1, float y1, float x2, float y2, int colour)
{
    ++changes_;
    impl_->draw({CanvasMark::Kind::Line, impl_->drawWidth, colour, 0, x1, y1, x2, y2});
}

void Canvas::circle(float x, float y, float radius, int colour)
{
    ++changes_;
    impl_->draw({CanvasMark::Kind::Circle, impl_->drawWidth, colour, 0, x, y, radius, 0});
}

void Canvas::setDrawWidth(int pixels)
{
    ++changes_;
    impl_->drawWidth = std::max(1, pixels);
}
int Canvas::drawWidth() const { return impl_->drawWidth; }
void Canvas::setFillSolid(bool solid)
{
    ++changes_;
    impl_->fillSolid = solid;
}
bool Canvas::fillSolid() const { return impl_->fillSolid; }
void Canvas::setFillColour(int colour)
{
    ++changes_;
    impl_->fillColour = colour;
}
int Canvas::fillColour() const { return impl_->fillColour; }

void Canvas::floodFill(int x, int y, int boundary)
{
    ++changes_;
    if (impl_->fillSolid)
        impl_->floodFill(x, y, boundary);
}

// What waits to be painted is painted before the image is read.
Rgb Canvas::pixel(int x, int y) const
{
    impl_->paintWaiting();
    const CanvasWidget& widget = impl_->widget;
    if (x < 0 || y < 0 || x >= widget.canvasWidth() || y >= widget.canvasHeight())
        return 0;
    const QImage& image = widget.image();
    const QPoint at = devicePixel(x, y, impl_->imageScale);
    if (!image.valid(at))
        return 0;
    return image.pixel(at) & 0xFFFFFFu;
}

Canvas::Batch::Batch(Canvas& canvas) : canvas_(canvas) { canvas_.impl_->beginBatch(); }
Canvas::Batch::~Batch() { canvas_.impl_->endBatch(); }

std::shared_ptr<const CanvasContents> Canvas::contents(const CanvasContents* earlier) const
{
    impl_->paintWaiting();
    return impl_->contents(earlier);
}

void Canvas::restore(const CanvasContents& contents)
{
    ++changes_;
    impl_->restore(contents);
}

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

void Canvas::setAccessibleDescription(std::function<std::string()> describe)
{
    ::setAccessibleDescription(impl_->widget, std::function<QString()>([describe] {
                                   return QString::fromStdString(describe());
                               }));
}

void Canvas::keepOutOfExports(const Overlay& overlay) { impl_->widget.keepOutOfExports(&overlay); }

void Canvas::onPointerDown(PointerHandler handler) { impl_->widget.pressed = std::move(handler); }
void Canvas::onPointerMove(PointerHandler handler) { impl_->widget.moved = std::move(handler); }
void Canvas::onPointerUp(PointerHandler handler) { impl_->widget.released = std::move(handler); }
void Canvas::onKey(KeyHandler handler) { impl_->widget.keyPressed = std::move(handler); }
void Canvas::onFocus(FocusHandler handler) { impl_->widget.focusChanged = std::move(handler); }
void Canvas::showOnScreenOnly(const Overlay& overlay) { impl_->widget.showOnScreenOnly(&overlay); }

CanvasWidget& Canvas::widget() { return impl_->widget; }
