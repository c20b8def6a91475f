// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cmath>

// A ring on a device: the pixels whose centres lie at least `inner` and less than `outer`
// from `centre`, all in device pixels.
struct Ring {
    QPointF centre;
    double inner = 0;
    double outer = 0;

    bool holds(int x, int y) const
    {
        const double dx = x + 0.5 - centre.x(), dy = y + 0.5 - centre.y();
        const double d2 = dx * dx + dy * dy;
        return inner * inner <= d2 && d2 < outer * outer;
    }
    // Whether the area may hold any of its pixels: neither wholly inside the hole nor wholly
    // outside the ring.
    bool mayMeet(const QRect& area) const
    {
        const double left = area.left() + 0.5 - centre.x(), right = area.right() + 0.5 - centre.x();
        const double top = area.top() + 0.5 - centre.y(), bottom = area.bottom() + 0.5 - centre.y();
        const double nearX = std::max({left, -right, 0.0}), nearY = std::max({top, -bottom, 0.0});
        const double farX = std::max(std::fabs(left), std::fabs(right));
        const double farY = std::max(std::fabs(top), std::fabs(bottom));
        return nearX * nearX + nearY * nearY < outer * outer
            && farX * farX + farY * farY >= inner * inner;
    }
    // The pixels it may hold.
    QRect bounds() const
    {
        const auto edge = [](double v) {
            return static_cast<int>(std::floor(std::clamp(v, -1e9, 1e9)));
        };
        return QRect(QPoint(edge(centre.x() - outer) - 1, edge(centre.y() - outer) - 1),
                     QPoint(edge(centre.x() + outer) + 1, edge(centre.y() + outer) + 1));
    }
};

namespace ring_detail {

// The first and last column of row `y` whose pixels' centres lie less than `radius` from the
// centre, found by the square root and settled by the exact test; empty when first > last.
inline std::pair<int, int> within(const Ring& ring, double radius, int y)
{
    const double dy = y + 0.5 - ring.centre.y();
    const double reach2 = radius * radius - dy * dy;
    if (reach2 <= 0)
        return {1, 0};
    const double reach = std::sqrt(reach2);
    const auto inside = [&](int x) {
        const double dx = x + 0.5 - ring.centre.x();
        return dx * dx + dy * dy < radius * radius;
    };
    int first = static_cast<int>(std::ceil(ring.centre.x() - reach - 0.5));
    int last = static_cast<int>(std::floor(ring.centre.x() + reach - 0.5));
    while (first <= last && !inside(first))
        ++first;
    while (inside(first - 1))
        --first;
    while (last >= first && !inside(last))
        --last;
    while (inside(last + 1))
        ++last;
    return {first, last};
}

}  // namespace ring_detail

// Hands `span(row, first, last)` for each run of the ring's pixels within `area`, row by row
// from the top, left to right in a row.
template <class Span>
void forEachRingSpan(const Ring& ring, const QRect& area, Span&& span)
{
    const QRect rows = area & ring.bounds();
    if (rows.isEmpty() || !ring.mayMeet(rows))
        return;
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        const auto [first, last] = ring_detail::within(ring, ring.outer, y);
        if (first > last)
            continue;
        const auto [holeFirst, holeLast] = ring_detail::within(ring, ring.inner, y);
        const auto hand = [&](int from, int to) {
            from = std::max(from, area.left());
            to = std::min(to, area.right());
            if (from <= to)
                span(y, from, to);
        };
        if (holeFirst > holeLast) {
            hand(first, last);
            continue;
        }
        hand(first, holeFirst - 1);
        hand(holeLast + 1, last);
    }
}
