// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OutlinePixels.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "platform/CanvasMarks.h"

namespace {

std::array<float, 6> keyOf(const CanvasMark& mark, qreal scale)
{
    return {float(mark.kind == CanvasMark::Kind::Circle), mark.x1, mark.y1, mark.x2, mark.y2,
            float(mark.width * 4096 + scale)};
}

// The set pixels of a mask's row from `x` up to `end`, as runs, cleared; two clear pixels at a
// time are passed over in one read.
void takeRuns(std::uint32_t* row, int y, int x, int end, std::vector<OutlinePixels::Run>& runs)
{
    while (x < end) {
        std::uint64_t two;
        if (x + 2 <= end && (std::memcpy(&two, row + x, 8), two == 0)) {
            x += 2;
            continue;
        }
        if (row[x] == 0) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < end && row[x] != 0)
            ++x;
        std::memset(row + left, 0, static_cast<std::size_t>(x - left) * 4);
        runs.push_back({y, left, x - 1});
    }
}

}  // namespace

const OutlinePixels::Outline& OutlinePixels::of(const CanvasMark& mark, const QPen& pen,
                                                QSize size, qreal scale,
                                                const std::function<std::vector<QRect>()>& pieces)
{
    const std::array<float, 6> key = keyOf(mark, scale);
    ++clock_;
    if (mask_.size() != size) {
        mask_ = QImage();
        maskPixels_.reset(static_cast<std::uint32_t*>(
            std::calloc(std::size_t(size.width()) * std::size_t(size.height()), 4)));
        if (!maskPixels_)
            throw std::bad_alloc();
        // The painter's fast paths serve 32-bit images: on an 8-bit one a large circle takes
        // several times longer.
        mask_ = QImage(reinterpret_cast<uchar*>(maskPixels_.get()), size.width(),
                       size.height(), size.width() * 4, QImage::Format_RGB32);
        entries_.clear();
    }
    for (Entry& e : entries_) {
        if (e.key == key) {
            e.used = clock_;
            if (!e.outline.kept && e.firstBatch != batch_)
                paint(mark, pen, size, scale, e.outline);
            return e.outline;
        }
    }
    if (entries_.size() < kKept)
        entries_.emplace_back();
    Entry& e = *std::min_element(entries_.begin(), entries_.end(),
                                 [](const Entry& a, const Entry& b) { return a.used < b.used; });
    e.key = key;
    e.used = clock_;
    e.firstBatch = batch_;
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
        QPainter painter(&mask_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        if (scale != 1)
            painter.setTransform(QTransform::fromScale(scale, scale));
        painter.setPen(pen);
        if (mark.kind == CanvasMark::Kind::Circle)
            painter.drawEllipse(QPointF(mark.x1, mark.y1), qreal(mark.x2), qreal(mark.x2));
        else
            painter.drawLine(QPointF(mark.x1, mark.y1), QPointF(mark.x2, mark.y2));
    }
    out.runs.clear();
    out.kept = true;
    const QRect all(QPoint(0, 0), size);
    for (const QRect& piece : out.pieces) {
        const QRect area = piece & all;
        for (int y = area.top(); y <= area.bottom(); ++y)
            takeRuns(reinterpret_cast<std::uint32_t*>(mask_.scanLine(y)), y, area.left(), area.right() + 1, out.runs);
    }
}
