// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <algorithm>
#include <vector>

#include "platform/canvas/repaint/RectSet.h"

// An area of an image held as rectangles within bands of `BandRows` rows, each band with at
// most `PerBand` of them: a slanting line or the rim of a circle stays as thin as its pieces,
// where a few rectangles for the whole image would cover the space between them. Areas lie at
// or below the image's top.
template <int BandRows, int PerBand>
class BandedRects {
public:
    void add(const QRect& rect)
    {
        if (rect.isEmpty())
            return;
        const int first = std::max(0, rect.top()) / BandRows;
        const int last = rect.bottom() / BandRows;
        if (last < first)
            return;
        if (last >= static_cast<int>(bands_.size()))
            bands_.resize(static_cast<std::size_t>(last) + 1);
        for (int b = first; b <= last; ++b) {
            Band& band = bands_[static_cast<std::size_t>(b)];
            if (band.empty())
                used_.push_back(b);
            const int top = std::max(rect.top(), b * BandRows);
            const int bottom = std::min(rect.bottom(), b * BandRows + BandRows - 1);
            band.add(QRect(QPoint(rect.left(), top), QPoint(rect.right(), bottom)));
        }
    }

    void clear()
    {
        for (int b : used_)
            bands_[static_cast<std::size_t>(b)].clear();
        used_.clear();
    }

    bool empty() const { return used_.empty(); }

    bool intersects(const QRect& rect) const
    {
        if (rect.isEmpty() || used_.empty())
            return false;
        const int first = std::max(0, rect.top()) / BandRows;
        const int last = std::min(rect.bottom() / BandRows, static_cast<int>(bands_.size()) - 1);
        for (int b = first; b <= last; ++b) {
            if (bands_[static_cast<std::size_t>(b)].intersects(rect))
                return true;
        }
        return false;
    }

    QRect bounds() const
    {
        QRect all;
        forEach([&](const QRect& r) { all |= r; });
        return all;
    }

    // Each rectangle, band after band from the top; within a band in no set order.
    template <class Visit>
    void forEach(Visit&& visit) const
    {
        std::sort(used_.begin(), used_.end());
        for (int b : used_) {
            for (const QRect& r : bands_[static_cast<std::size_t>(b)])
                visit(r);
        }
    }

private:
    using Band = RectSet<PerBand>;
    std::vector<Band> bands_;
    mutable std::vector<int> used_;  // the bands that hold anything, sorted when visited
};
