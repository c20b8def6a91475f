// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/OutlinePixels.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/canvas/CanvasMark.h"

namespace {

// The set bytes of a mask's row from `x` up to `end`, as runs, cleared; eight clear bytes at a
// time are passed over in one read.
void takeRuns(uchar* row, int y, int x, int end, std::vector<OutlinePixels::Run>& runs)
{
    while (x < end) {
        std::uint64_t eight;
        if (x + 8 <= end && (std::memcpy(&eight, row + x, 8), eight == 0)) {
            x += 8;
            continue;
        }
        if (row[x] == 0) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < end && row[x] != 0)
            ++x;
        std::memset(row + left, 0, static_cast<std::size_t>(x - left));
        runs.push_back({y, left, x - 1});
    }
}

}  // namespace

const OutlinePixels::Outline& OutlinePixels::of(const CanvasMark& mark, const QPen& pen,
                                                QSize size, qreal scale,
                                                const std::function<std::vector<QRect>()>& pieces)
{
    const Key key{mark.kind == CanvasMark::Kind::Circle,
                  {mark.x1, mark.y1, mark.x2, mark.y2},
                  mark.width,
                  scale};
    ++clock_;
    if (mask_.image().size() != size) {
        // A byte a pixel: the painter is slower on it than on 32 bits, but it paints only the
        // outlines that come back, and the mask takes a quarter of the memory.
        mask_ = ZeroMask(size);
        entries_.clear();
    }
    for (Entry& e : entries_) {
        if (e.key == key) {
            e.used = clock_;
            const unsigned long long apart = batch_ - e.lastBatch;
            if (apart > 0)
                e.batchesRunning = apart <= kBatchesApart ? e.batchesRunning + 1 : 1;
            if (!e.outline.kept && e.batchesRunning >= kBatchesToKeep)
                paint(mark, pen, size, scale, e.outline);
            e.lastBatch = batch_;
            return e.outline;
        }
    }
    if (entries_.size() < kKept)
        entries_.emplace_back();
    Entry& e = *std::min_element(entries_.begin(), entries_.end(),
                                 [](const Entry& a, const Entry& b) { return a.used < b.used; });
    e.key = key;
    e.used = clock_;
    e.lastBatch = batch_;
    e.batchesRunning = 1;
    e.outline.pieces = pieces();
    e.outline.runs.clear();
    e.outline.kept = false;
    return e.outline;
}

// Paints the outline onto the mask as the image's painter would, then reads its pixels back
// within the pieces, clearing them as it goes.
void OutlinePixels::paint(const CanvasMark& mark, const QPen& pen, QSize size, qreal scale,
                          Outline& out)
{
    {
        QPainter painter(&mask_.image());
        prepareForMarks(painter, scale);
        painter.setPen(pen);
        strokeOutline(painter, mark);
    }
    out.runs.clear();
    out.kept = true;
    const QRect all(QPoint(0, 0), size);
    QRect rows;
    for (const QRect& piece : out.pieces) {
        const QRect area = piece & all;
        for (int y = area.top(); y <= area.bottom(); ++y)
            takeRuns(mask_.image().scanLine(y), y, area.left(), area.right() + 1, out.runs);
        rows |= area;
    }
    // Taking the runs left the rows zero again: their memory goes back until the next outline.
    if (!rows.isEmpty())
        mask_.handBackRows(rows.top(), rows.bottom());
}
