// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <algorithm>
#include <array>
#include <limits>

// An area held as at most `Capacity` rectangles that cover it: when a rectangle finds no room,
// the two rectangles whose union adds the least area merge, so that neighbours merge rather
// than one rectangle swallowing everything near it.
template <int Capacity>
class RectSet {
public:
    void add(const QRect& rect)
    {
        if (rect.isEmpty())
            return;
        int kept = 0;
        for (int i = 0; i < count_; ++i) {
            if (within(rect, rects_[i]))
                return;
            if (!within(rects_[i], rect))
                rects_[kept++] = rects_[i];
        }
        count_ = kept;
        if (count_ < Capacity)
            rects_[count_++] = rect;
        else
            join(rect);
    }

    void clear() { count_ = 0; }
    bool empty() const { return count_ == 0; }

    bool intersects(const QRect& rect) const
    {
        for (const QRect& r : *this) {
            if (r.intersects(rect))
                return true;
        }
        return false;
    }

    QRect bounds() const
    {
        QRect all;
        for (const QRect& r : *this)
            all |= r;
        return all;
    }

    const QRect* begin() const { return rects_.data(); }
    const QRect* end() const { return rects_.data() + count_; }

private:
    // QRect::contains, without the call into the toolkit: this runs for every mark.
    static bool within(const QRect& inner, const QRect& outer)
    {
        return outer.left() <= inner.left() && inner.right() <= outer.right()
            && outer.top() <= inner.top() && inner.bottom() <= outer.bottom();
    }

    // The area of the smallest rectangle holding both, neither of them empty; worked out
    // here rather than through QRect's union, which the toolkit does not inline.
    static long long joinedArea(const QRect& a, const QRect& b)
    {
        const long long width = std::max(a.right(), b.right()) - std::min(a.left(), b.left()) + 1;
        const long long height =
            std::max(a.bottom(), b.bottom()) - std::min(a.top(), b.top()) + 1;
        return width * height;
    }

    static long long area(const QRect& r)
    {
        return static_cast<long long>(r.width()) * r.height();
    }

    // Of the rectangles and the new one, the two whose union adds the least area to theirs
    // become that union: neighbours merge, and rectangles far apart stay apart.
    void join(const QRect& rect)
    {
        std::array<QRect, Capacity + 1> all;
        std::copy(rects_.begin(), rects_.end(), all.begin());
        all[Capacity] = rect;
        int first = 0, second = 1;
        long long least = std::numeric_limits<long long>::max();
        for (int i = 0; i < Capacity + 1; ++i) {
            for (int j = i + 1; j < Capacity + 1; ++j) {
                const long long added = joinedArea(all[i], all[j]) - area(all[i]) - area(all[j]);
                if (added < least) {
                    least = added;
                    first = i;
                    second = j;
                }
            }
        }
        all[first] |= all[second];
        all[second] = all[Capacity];
        std::copy(all.begin(), all.begin() + Capacity, rects_.begin());
    }

    std::array<QRect, Capacity> rects_;
    int count_ = 0;
};
