// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <algorithm>
#include <vector>

#include "platform/repaint/BandedRects.h"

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

// What changed on the image since the toolkit was last told, in the widget's own pixels, held
// as a few rectangles in each band of rows, and handed over as one region.
class Damage {
public:
    static constexpr int kBandRows = 16;
    static constexpr int kPerBand = 4;

    void add(const QRect& widgetArea) { rects_.add(widgetArea); }

    // The region to repaint, then forgets it.
    QRegion take()
    {
        std::vector<QRect> banded;
        rects_.forEachBand([&](std::vector<QRect>& band) { appendBand(band, banded); });
        rects_.clear();
        QRegion region;
        region.setRects(banded.data(), static_cast<int>(banded.size()));
        return region;
    }
    void clear() { rects_.clear(); }

private:
    // A band's rectangles as the toolkit keeps a region: all as tall as the band's reach,
    // left to right, none touching another.
    static void appendBand(std::vector<QRect>& band, std::vector<QRect>& out)
    {
        int top = band.front().top();
        int bottom = band.front().bottom();
        for (const QRect& r : band) {
            top = std::min(top, r.top());
            bottom = std::max(bottom, r.bottom());
        }
        std::sort(band.begin(), band.end(),
                  [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
        const std::size_t first = out.size();
        for (const QRect& r : band) {
            if (out.size() > first && r.left() <= out.back().right() + 1) {
                out.back().setRight(std::max(out.back().right(), r.right()));
                continue;
            }
            out.emplace_back(QPoint(r.left(), top), QPoint(r.right(), bottom));
        }
    }

    BandedRects<kBandRows, kPerBand> rects_;
};
