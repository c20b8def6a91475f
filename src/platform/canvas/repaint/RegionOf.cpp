// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/repaint/RegionOf.h"

#include <algorithm>
#include <utility>

namespace {

using Span = std::pair<int, int>;  // first and last column

// The columns the rectangles cover, as spans that neither overlap nor touch, left to right.
void mergeSpans(std::vector<Span>& spans)
{
    std::sort(spans.begin(), spans.end());
    std::size_t kept = 0;
    for (const Span& s : spans) {
        if (kept > 0 && s.first <= spans[kept - 1].second + 1)
            spans[kept - 1].second = std::max(spans[kept - 1].second, s.second);
        else
            spans[kept++] = s;
    }
    spans.resize(kept);
}

}  // namespace

QRegion regionOf(std::vector<QRect> rects)
{
    std::erase_if(rects, [](const QRect& r) { return r.isEmpty(); });
    if (rects.empty())
        return {};
    std::vector<int> edges;  // the rows where some rectangle starts or has ended
    for (const QRect& r : rects) {
        edges.push_back(r.top());
        edges.push_back(r.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::sort(rects.begin(), rects.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });

    std::vector<QRect> bands;
    std::vector<const QRect*> active;
    std::vector<Span> spans, above;
    std::size_t next = 0;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e], bottom = edges[e + 1] - 1;
        std::erase_if(active, [&](const QRect* r) { return r->bottom() < top; });
        for (; next < rects.size() && rects[next].top() == top; ++next)
            active.push_back(&rects[next]);
        spans.clear();
        for (const QRect* r : active)
            spans.emplace_back(r->left(), r->right());
        mergeSpans(spans);
        // A band with the same columns as the one just above it makes that one taller.
        if (!spans.empty() && spans == above && bands.back().bottom() + 1 == top) {
            for (std::size_t i = bands.size() - spans.size(); i < bands.size(); ++i)
                bands[i].setBottom(bottom);
            continue;
        }
        for (const Span& s : spans)
            bands.push_back(QRect(QPoint(s.first, top), QPoint(s.second, bottom)));
        above = spans;
    }
    QRegion region;
    region.setRects(bands.data(), static_cast<int>(bands.size()));
    return region;
}
