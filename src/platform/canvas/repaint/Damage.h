// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QRect>
#include <QRectF>

#include "platform/canvas/repaint/RectSet.h"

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
// held as a few rectangles.
class Damage {
public:
    static constexpr int kRects = 16;

    void add(const QRect& imageArea) { rects_.add(imageArea); }

    // Hands the toolkit's `update` each changed area in the widget's own pixels, then forgets
    // them.
    template <class Update>
    void flush(qreal ratio, QPoint origin, Update&& update)
    {
        for (const QRect& area : rects_)
            update(widgetArea(area, ratio, origin));
        rects_.clear();
    }
    void clear() { rects_.clear(); }

private:
    RectSet<kRects> rects_;
};
