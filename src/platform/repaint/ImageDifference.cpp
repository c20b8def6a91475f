// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/repaint/ImageDifference.h"

#include <algorithm>
#include <cstring>

namespace {

// Gathers the differing columns of two images into one rectangle a band. findDifferences passes
// over equal rows, narrows the others from both ends and adds each span to the band's extent,
// which is emitted and reset when the band number changes. Results are appended, so what the
// caller's list already held stays.
struct Extent {
    int left = 0;
    int right = -1;
    int top = 0;
    int bottom = -1;

    void add(int y, int from, int to)
    {
        if (right < left) {
            *this = {from, to, y, y};
            return;
        }
        left = std::min(left, from);
        right = std::max(right, to);
        // Rows must arrive from the top down, since the bottom is simply overwritten.
        bottom = y;
    }
};

}  // namespace

void findDifferences(const QImage& now, const QImage& before, const QRect& area,
                     std::vector<QRect>& differences)
{
    const QRect inside = area & now.rect() & before.rect();
    if (inside.isEmpty())
        return;
    const std::size_t bytes = static_cast<std::size_t>(inside.width()) * 4;
    Extent band;
    // Bands count from the image's row 0, not the area's top: an area starting at row 10 has a
    // first band of rows 10 to 15.
    int bandOf = inside.top() / kDifferenceBandRows;
    const auto close = [&] {
        if (band.right >= band.left)
            differences.emplace_back(QPoint(band.left, band.top), QPoint(band.right, band.bottom));
        band = {};
    };
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        if (y / kDifferenceBandRows != bandOf) {
            close();
            bandOf = y / kDifferenceBandRows;
        }
        const auto* a = reinterpret_cast<const QRgb*>(now.constScanLine(y)) + inside.left();
        const auto* b = reinterpret_cast<const QRgb*>(before.constScanLine(y)) + inside.left();
        if (std::memcmp(a, b, bytes) == 0)
            continue;
        int first = 0, last = inside.width() - 1;
        // Neither scan needs a bound, because the comparison above found at least one differing
        // pixel.
        while (a[first] == b[first])
            ++first;
        while (a[last] == b[last])
            --last;
        band.add(y, inside.left() + first, inside.left() + last);
    }
    // No later row closes the last band.
    close();
}
