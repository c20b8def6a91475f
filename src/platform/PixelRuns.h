#pragma once
#include <QImage>
#include <vector>

#include "platform/RectSet.h"

// The pixels of an image that differ from its background, kept as runs along the rows, and
// the few rectangles that cover them.
class PixelRuns {
public:
    static constexpr int kCoverRects = 8;

    void capture(const QImage& image, const QRect& area, QRgb background);
    void layOn(QImage& image) const;
    void wipeFrom(QImage& image, QRgb background) const;
    const RectSet<kCoverRects>& cover() const { return cover_; }

private:
    struct Run {
        int y, left, right;
        QRgb colour;
    };
    std::vector<Run> runs_;
    RectSet<kCoverRects> cover_;
};
