// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <vector>

#include "platform/canvas/repaint/RectSet.h"

// The pixels of an image that differ from its background, kept as runs along the rows, and
// the few rectangles that cover them.
class PixelRuns {
public:
    static constexpr int kCoverRects = 8;

    void capture(const QImage& image, const QRect& area, QRgb background);
    // The set pixels of an 8-bit mask within `area`, as runs of `colour`, moved by `shift`;
    // no cover is kept of them.
    void captureMask(const QImage& mask, const QRect& area, QPoint shift, QRgb colour);
    void layOn(QImage& image) const;
    void wipeFrom(QImage& image, QRgb background) const;
    // Paints the runs that lie in `area` of `target`, each moved by `shift`; the runs lie row
    // after row, as a capture takes them.
    void paintOn(QImage& target, QPoint shift, const QRect& area) const;
    const RectSet<kCoverRects>& cover() const { return cover_; }

private:
    struct Run {
        int y, left, right;
        QRgb colour;
    };
    std::vector<Run> runs_;
    RectSet<kCoverRects> cover_;
    QRect bounds_;  // of all the runs, before they are moved
};
