// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/repaint/PixelRuns.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/canvas/repaint/ImageRows.h"
#include "platform/canvas/repaint/Pixels.h"

// Keeps an image's pixels as runs of one colour along its rows, so that they can be painted back,
// wiped or painted elsewhere without going over the whole image. Both captures replace the earlier
// runs and take them from the top row down, left to right in a row, an order that `paintOn` relies
// on for its search. `layOn` and `wipeFrom` follow the runs unclipped, so their image must contain
// every run; `paintOn` clips.
void PixelRuns::capture(const QImage& image, const QRect& area, QRgb background)
{
    runs_.clear();
    cover_.clear();
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (row[x] == background)
                continue;
            const int left = x;
            while (x < inside.right() && row[x + 1] == row[left])
                ++x;
            // Both ends are inclusive: equal pixels in columns 4 to 6 give left 4 and right 6, and
            // the loop's own step goes on at 7.
            runs_.push_back({y, left, x, row[left]});
            cover_.add(QRect(QPoint(left, y), QPoint(x, y)));
        }
    }
    bounds_ = cover_.bounds();
}

void PixelRuns::captureMask(const QImage& mask, const QRect& area, QPoint shift, QRgb colour)
{
    runs_.clear();
    cover_.clear();
    bounds_ = QRect();
    const QRect inside = area & mask.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const uchar* row = mask.constScanLine(y);
        const int end = inside.right() + 1;
        for (int x = inside.left(); x < end; ++x) {
            // A mask is mostly empty: it is passed eight bytes at a time.
            std::uint64_t eight;
            while (x + 8 <= end && (std::memcpy(&eight, row + x, 8), eight == 0))
                x += 8;
            // The skip may end on an empty byte with a set one among the next seven, or at the end
            // of the row.
            if (x >= end || row[x] == 0)
                continue;
            const int left = x;
            while (x + 1 < end && row[x + 1] != 0)
                ++x;
            // The shift is stored in the run, so the mask is read at its own coordinates and
            // painted at the moved ones.
            runs_.push_back({y + shift.y(), left + shift.x(), x + shift.x(), colour});
            bounds_ |= QRect(QPoint(left, y), QPoint(x, y)).translated(shift);
        }
    }
}

void PixelRuns::layOn(QImage& image) const
{
    const ImageRows rows(image);
    for (const Run& run : runs_) {
        QRgb* row = rows[run.y];
        fillPixels(row + run.left, row + run.right + 1, run.colour);
    }
}

void PixelRuns::wipeFrom(QImage& image, QRgb background) const
{
    const ImageRows rows(image);
    for (const Run& run : runs_) {
        QRgb* row = rows[run.y];
        fillPixels(row + run.left, row + run.right + 1, background);
    }
}

void PixelRuns::paintOn(QImage& target, QPoint shift, const QRect& area) const
{
    const QRect inside = area & target.rect() & bounds_.translated(shift);
    if (inside.isEmpty())
        return;
    const int firstRow = inside.top() - shift.y();
    // Finds the first row that can show: with the area's top at 12 and a shift of 10 down, the
    // search starts at row 2.
    auto run = std::lower_bound(runs_.begin(), runs_.end(), firstRow,
                                [](const Run& r, int y) { return r.y < y; });
    const ImageRows rows(target);
    for (; run != runs_.end() && run->y + shift.y() <= inside.bottom(); ++run) {
        const int left = std::max(run->left + shift.x(), inside.left());
        const int right = std::min(run->right + shift.x(), inside.right());
        // Later runs may still reach into the area, so only this one is passed over.
        if (left > right)
            continue;
        QRgb* row = rows[run->y + shift.y()];
        fillPixels(row + left, row + right + 1, run->colour);
    }
}
