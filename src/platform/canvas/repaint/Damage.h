// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <cmath>
#include <vector>

#include "platform/canvas/repaint/BandedRects.h"
#include "platform/canvas/repaint/RegionOf.h"

// The device pixels covered by a rectangle in canvas pixels at `scale`, with a pixel's margin.
inline QRect deviceArea(const QRectF& canvasArea, qreal scale)
{
    const QRectF device(canvasArea.left() * scale, canvasArea.top() * scale,
                        canvasArea.width() * scale, canvasArea.height() * scale);
    return device.toAlignedRect().adjusted(-1, -1, 1, 1);
}

// The widget's own pixels that show an area of the image, in its device pixels, where the
// image lies at `origin` and has `ratio` device pixels for each of the widget's.
inline QRect widgetArea(const QRect& imageArea, qreal ratio, QPoint origin)
{
    if (ratio == 1)
        return imageArea.translated(origin);
    const QRect covering = QRectF(imageArea.x() / ratio, imageArea.y() / ratio,
                                  imageArea.width() / ratio, imageArea.height() / ratio)
                               .toAlignedRect();
    // At a whole ratio each widget pixel is whole device pixels; at any other the toolkit may
    // round a device pixel into the widget pixel beside.
    if (ratio == std::round(ratio))
        return covering.translated(origin);
    return covering.adjusted(-1, -1, 1, 1).translated(origin);
}

// What changed on the image since the toolkit was last told, in device pixels of the image,
// held as a few rectangles in each band of rows: the rim of a circle or a slanting line stays
// as thin as its pieces.
class Damage {
public:
    static constexpr int kBandRows = 32;
    static constexpr int kPerBand = 4;

    // Each rectangle is taken as tall as the bands it meets, within `limits`: rectangles of
    // one band then share their rows, and the region they make has no slivers between bands.
    void add(const QRect& imageArea, const QRect& limits)
    {
        if (imageArea.isEmpty())
            return;
        const int top = imageArea.top() / kBandRows * kBandRows;
        const int bottom = (imageArea.bottom() / kBandRows + 1) * kBandRows - 1;
        rects_.add(QRect(QPoint(imageArea.left(), top), QPoint(imageArea.right(), bottom))
                   & limits);
    }

    // Hands the toolkit's `update` the changed area in the widget's own pixels as one region,
    // then forgets it.
    template <class Update>
    void flush(qreal ratio, QPoint origin, Update&& update)
    {
        if (rects_.empty())
            return;
        std::vector<QRect> areas;
        rects_.forEach(
            [&](const QRect& area) { areas.push_back(widgetArea(area, ratio, origin)); });
        rects_.clear();
        update(regionOf(std::move(areas)));
    }
    void clear() { rects_.clear(); }

private:
    BandedRects<kBandRows, kPerBand> rects_;
};
