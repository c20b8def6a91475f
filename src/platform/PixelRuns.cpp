/*
 * Scans an area for pixels unlike the background and replays them later as filled row segments, in
 * their own colours or in a background colour. The runs keep the captured image's coordinates, so
 * an image painted from them must reach at least as far.
 */
#include "platform/PixelRuns.h"

#include "platform/Pixels.h"

void PixelRuns::capture(const QImage& image, const QRect& area, QRgb background)
{
    runs_.clear();
    cover_.clear();
    // An area wholly outside the image gives an empty rectangle, and so no runs.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (row[x] == background)
                continue;
            const int left = x;
            // Stops on the run's last pixel, as `right` is inclusive: for colours A A B from x = 4
            // the run is 4 to 5, and the outer loop goes on at 6.
            while (x < inside.right() && row[x + 1] == row[left])
                ++x;
            runs_.push_back({y, left, x, row[left]});
            cover_.add(QRect(QPoint(left, y), QPoint(x, y)));
        }
    }
}

void PixelRuns::layOn(QImage& image) const
{
    for (const Run& run : runs_) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(run.y));
        fillPixels(row + run.left, row + run.right + 1, run.colour);
    }
}

void PixelRuns::wipeFrom(QImage& image, QRgb background) const
{
    for (const Run& run : runs_) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(run.y));
        fillPixels(row + run.left, row + run.right + 1, background);
    }
}
