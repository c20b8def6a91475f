// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <vector>

#include "platform/canvas/repaint/BandedRects.h"
#include "platform/canvas/repaint/RegionOf.h"

// The widget's own pixels that show an area of the image, in its device pixels, where the
// image lies at `origin` and has `ratio` device pixels for each of the widget's.
inline QRect widgetArea(const QRect& imageArea, qreal ratio, QPoint origin)
{
    if (ratio == 1)
        return imageArea.translated(origin);
    return QRectF(imageArea.x() / ratio, imageArea.y() / ratio, imageArea.width() / ratio,
                  imageArea.height() / ratio)
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1)
        .translated(origin);
}

// What changed on the image since the toolkit was last told, in device pixels of the image,
// held as a few rectangles in each band of rows: the rim of a circle or a slanting line stays
// as thin as its pieces.
class Damage {
public:
    static constexpr int kBandRows = 32;
    static constexpr int kPerBand = 4;

    void add(const QRect& imageArea) { rects_.add(imageArea); }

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
