// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <algorithm>
#include <climits>
#include <vector>

// The rectangles that cover runs of pixels, one for each band of `BandRows` rows that the runs
// reach: a filled sector is marked by its width in each band, not by its bounding box. Each
// run is looked at once, in any order.
template <int BandRows>
class BandExtents {
public:
    // Covers the runs, each with a row `y` and columns `left` to `right`, instead of the last.
    template <class Runs>
    void cover(const Runs& runs)
    {
        bands_.clear();
        if (runs.empty())
            return;
        const auto [low, high] = std::minmax_element(
            runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
        first_ = low->y / BandRows;
        bands_.assign(static_cast<std::size_t>(high->y / BandRows - first_ + 1), Extent{});
        for (const auto& run : runs) {
            Extent& e = bands_[static_cast<std::size_t>(run.y / BandRows - first_)];
            e.left = std::min(e.left, run.left);
            e.right = std::max(e.right, run.right);
            e.top = std::min(e.top, run.y);
            e.bottom = std::max(e.bottom, run.y);
        }
    }

    template <class Visit>
    void forEach(Visit&& visit) const
    {
        for (const Extent& e : bands_) {
            if (e.right >= e.left)
                visit(QRect(QPoint(e.left, e.top), QPoint(e.right, e.bottom)));
        }
    }

private:
    struct Extent {
        int left = INT_MAX;
        int right = INT_MIN;
        int top = INT_MAX;
        int bottom = INT_MIN;
    };
    int first_ = 0;
    std::vector<Extent> bands_;
};
