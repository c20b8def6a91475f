// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output/FlatPainting.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

#include "platform/output/LatinApart.h"

namespace {

// Hands every step of a painter on to another painter, with the colours made flat.
class FlatEngine final : public QPaintEngine {
public:
    // The transformation the target has on construction is kept as the base, so whoever plays a
    // picture places and scales the painter first. All features are claimed so that gradients,
    // opacity and the like arrive here as they are, instead of being emulated by QPainter
    // beforehand.
    FlatEngine(QPainter& target, const QColor& backdrop, LatinText latin)
        : QPaintEngine(AllFeatures), target_(target), base_(target.transform()),
          backdrop_(backdrop), latin_(latin)
    {
    }

    // The target painter is already active, so there is nothing to open or close here.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        // The recorded transformation applies first, the target's own after it: with a base that
        // doubles, a step moved by 10 puts the point 1 at (1 + 10) * 2 = 22.
        if (dirty & DirtyTransform)
            target_.setTransform(state.transform() * base_);
        // A clip comes with the transformation it was given under: that one is set first.
        if (dirty & DirtyClipRegion)
            target_.setClipRegion(state.clipRegion(), state.clipOperation());
        if (dirty & DirtyClipPath)
            target_.setClipPath(state.clipPath(), state.clipOperation());
        if (dirty & DirtyClipEnabled)
            target_.setClipping(state.isClipEnabled());
        // The opacity is only remembered, not set on the target: it is mixed into the colours and
        // images instead. That is why the pen, brush and background below are sent again when it
        // alone changes.
        if (dirty & DirtyOpacity)
            opacity_ = state.opacity();
        if (dirty & (DirtyPen | DirtyOpacity)) {
            QPen pen = state.pen();
            pen.setBrush(opaque(pen.brush()));
            target_.setPen(pen);
        }
        if (dirty & (DirtyBrush | DirtyOpacity))
            target_.setBrush(opaque(state.brush()));
        if (dirty & DirtyBrushOrigin)
            target_.setBrushOrigin(state.brushOrigin());
        if (dirty & (DirtyBackground | DirtyOpacity))
            target_.setBackground(opaque(state.backgroundBrush()));
        if (dirty & DirtyBackgroundMode)
            target_.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyFont)
            target_.setFont(state.font());
        if (dirty & DirtyHints) {
            // Setting hints only adds to those already on, so all are cleared first; otherwise a
            // hint the recording turned off would stay on. The lossless one is put back each time.
            target_.setRenderHints(target_.renderHints(), false);
            target_.setRenderHints(state.renderHints() | QPainter::LosslessImageRendering);
        }
        // Composition modes other than painting over are transparency too: none is passed on.
    }

    void drawPath(const QPainterPath& path) override { target_.drawPath(path); }

    // Lines arrive here too, since the base class breaks them into polylines. A polyline stays
    // open and unfilled; convex polygons take the winding rule, which fills them just as the
    // odd-even one would.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode)
            target_.drawPolyline(points, count);
        else
            target_.drawPolygon(points, count, mode == OddEvenMode ? Qt::OddEvenFill
                                                                    : Qt::WindingFill);
    }

    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override
    {
        if (pixmap.depth() == 1)
            target_.drawPixmap(r, pixmap, source);  // a stencil in the pen's colour
        else
            drawImage(r, pixmap.toImage(), source, Qt::AutoColor);
    }

    // Ordinary pixmaps come through here as well. The flattened image keeps its size in pixels, so
    // `source` still picks out the same part.
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override
    {
        target_.drawImage(r, opaque(image), source);
    }

    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& offset) override
    {
        // The tile is flattened once, before it is repeated.
        target_.drawTiledPixmap(r, QPixmap::fromImage(opaque(pixmap.toImage())), offset);
    }

    // The text takes the target's pen and so the flat colour that updateState gave it.
    void drawTextItem(const QPointF& at, const QTextItem& text) override
    {
        if (latin_ == LatinText::Apart)
            drawLatinApart(target_, at, text);
        else
            target_.drawTextItem(at, text);
    }

private:
    // The colour a fraction `t` of the way from `a` to `b`.
    static QColor between(const QColor& a, const QColor& b, qreal t)
    {
        // Both colours are brought to RGB before their parts are mixed; `t` of 0 gives `a`, 1
        // gives `b`.
        const QColor x = a.toRgb(), y = b.toRgb();
        const auto mix = [t](float from, float to) {
            return static_cast<float>(from + (to - from) * t);
        };
        return QColor::fromRgbF(mix(x.redF(), y.redF()), mix(x.greenF(), y.greenF()),
                                mix(x.blueF(), y.blueF()), mix(x.alphaF(), y.alphaF()));
    }

    static QColor middleColour(const QGradientStops& stops)
    {
        if (stops.isEmpty())
            return Qt::black;
        // Stops are ordered by position. If the first already lies at or past the middle, its
        // colour reaches back over it; if all lie before, the last one's reaches forward.
        const auto after = std::find_if(stops.begin(), stops.end(),
                                        [](const QGradientStop& s) { return s.first >= 0.5; });
        if (after == stops.begin())
            return after->second;
        if (after == stops.end())
            return stops.back().second;
        // Here `before` lies below 0.5 and `after` at or above it, so the divisor is above zero.
        // Stops at 0 and 0.8 give 0.5 / 0.8 = 0.625 of the way to the second.
        const QGradientStop& before = *(after - 1);
        return between(before.second, after->second,
                       (0.5 - before.first) / (after->first - before.first));
    }

    QColor opaque(const QColor& colour) const
    {
        // The colour's own alpha and the painter's opacity multiply into its share: black at alpha
        // 0.5 and opacity 0.5 covers a white backdrop by 0.25, a grey of 0.75. The result is
        // opaque as long as the backdrop is.
        QColor solid = colour;
        solid.setAlphaF(1);
        return between(backdrop_, solid, colour.alphaF() * opacity_);
    }

    QBrush opaque(const QBrush& brush) const
    {
        // The stops may be transparent themselves, so their middle colour is flattened too.
        if (const QGradient* gradient = brush.gradient())
            return opaque(middleColour(gradient->stops()));
        if (brush.style() == Qt::TexturePattern) {
            QBrush result(opaque(brush.textureImage()));
            // A brush made from an image starts without a transformation; the old one is carried
            // over to keep the texture in place.
            result.setTransform(brush.transform());
            return result;
        }
        QBrush result = brush;
        if (brush.style() != Qt::NoBrush)
            result.setColor(opaque(brush.color()));
        return result;
    }

    QImage opaque(const QImage& image) const
    {
        // Even an image without alpha has to be mixed with the backdrop when the opacity is below
        // one.
        if (!image.hasAlphaChannel() && opacity_ >= 1)
            return image;
        QImage flat(image.size(), QImage::Format_RGB32);
        // With the same pixel ratio on both sides the image covers the new one exactly, pixel for
        // pixel.
        flat.setDevicePixelRatio(image.devicePixelRatio());
        flat.fill(backdrop_);
        QPainter onto(&flat);
        onto.setOpacity(opacity_);
        onto.drawImage(0, 0, image);
        return flat;
    }

    QPainter& target_;
    const QTransform base_;
    const QColor backdrop_;
    const LatinText latin_;
    qreal opacity_ = 1;
};

// A device that paints nowhere itself, with the measures of the painter's own.
class FlatDevice final : public QPaintDevice {
public:
    // The painter must be active, as its device is read here. `target_` is that device, whereas
    // the engine's `target_` is the painter.
    FlatDevice(QPainter& target, const QColor& backdrop, LatinText latin)
        : engine_(target, backdrop, latin), target_(*target.device())
    {
    }
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // Fonts sized in points are turned into pixels by the device's resolution, so these answers
    // must be the real device's for text to keep its size.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return target_.width();
        case PdmHeight: return target_.height();
        case PdmWidthMM: return target_.widthMM();
        case PdmHeightMM: return target_.heightMM();
        case PdmDpiX: return target_.logicalDpiX();
        case PdmDpiY: return target_.logicalDpiY();
        case PdmPhysicalDpiX: return target_.physicalDpiX();
        case PdmPhysicalDpiY: return target_.physicalDpiY();
        case PdmDepth: return target_.depth();
        case PdmNumColors: return target_.colorCount();
        // This one holds whole numbers only, 1.5 becoming 1; the scaled one below carries the
        // fraction.
        case PdmDevicePixelRatio: return static_cast<int>(target_.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(target_.devicePixelRatio() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    mutable FlatEngine engine_;
    const QPaintDevice& target_;
};

}  // namespace

// The picture is replayed by a second painter whose engine passes each step to `painter`. Nothing
// is saved around it: `painter` keeps the pen, clip and other state the replay set last.
void playFlat(QPainter& painter, const QPicture& picture, const QColor& backdrop,
              LatinText latin)
{
    FlatDevice device(painter, backdrop, latin);
    // Declared after the device, so it ends before the engine it paints with is destroyed.
    QPainter player(&device);
    player.drawPicture(0, 0, picture);
}
