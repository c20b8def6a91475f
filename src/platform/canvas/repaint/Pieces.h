// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cmath>

// The part of the segment from a to b that lies in `area` (Liang and Barsky's clipping);
// false when none does.
bool clipTo(const QRectF& area, QPointF& a, QPointF& b);

// A slanting line or the rim of a circle covers little of its bounds: it is marked as pieces
// that keep to bands of `rows` rows, counted from row zero, so that an area kept in bands of
// rows as tall takes each piece in one band and stretches none over the next.

// Hands `band(from, to)` the part from `top` to `bottom` of each band of `rows` rows that it
// meets, top first.
template <class Band>
void forEachBand(qreal top, qreal bottom, qreal rows, Band&& band)
{
    if (!(rows > 0))
        return;
    const auto last = static_cast<long long>(std::ceil(bottom / rows));
    for (auto k = static_cast<long long>(std::floor(top / rows)); k < last; ++k) {
        const qreal from = std::max(top, k * rows), to = std::min(bottom, (k + 1) * rows);
        if (from < to)
            band(from, to);
    }
}

// Hands `piece` rectangles, in the segment's own units, that cover whatever lies within
// `reach` of the part of the segment from a to b inside `area`: one in each band of rows.
template <class Piece>
void forEachSegmentPiece(QPointF a, QPointF b, qreal reach, const QRectF& area, qreal rows,
                         Piece&& piece)
{
    const QRectF near = area.adjusted(-reach, -reach, reach, reach);
    if (!clipTo(near, a, b))
        return;
    const qreal top = std::max(near.top(), std::min(a.y(), b.y()) - reach);
    const qreal bottom = std::min(near.bottom(), std::max(a.y(), b.y()) + reach);
    forEachBand(top, bottom, rows, [&](qreal from, qreal to) {
        // What lies within reach of these rows is within reach of the part of the segment
        // that comes within reach of them.
        QPointF p = a, q = b;
        if (clipTo(QRectF(QPointF(near.left(), from - reach), QPointF(near.right(), to + reach)),
                   p, q))
            piece(QRectF(QPointF(std::max(near.left(), std::min(p.x(), q.x()) - reach), from),
                         QPointF(std::min(near.right(), std::max(p.x(), q.x()) + reach), to)));
    });
}

// The same for the rim of a circle, the part of it within `area`: in each band of rows the one
// or two rectangles that hold the ring `reach` wide on either side of it.
template <class Piece>
void forEachRimPiece(QPointF centre, qreal radius, qreal reach, const QRectF& area, qreal rows,
                     Piece&& piece)
{
    const qreal outer = radius + reach, inner = radius - reach;
    const QRectF within = area.adjusted(-reach, -reach, reach, reach)
        & QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    if (within.isEmpty())
        return;
    const auto hand = [&](qreal left, qreal right, qreal top, qreal bottom) {
        left = std::max(left, within.left());
        right = std::min(right, within.right());
        if (left < right)
            piece(QRectF(QPointF(left, top), QPointF(right, bottom)));
    };
    forEachBand(within.top(), within.bottom(), rows, [&](qreal top, qreal bottom) {
        const qreal above = top - centre.y(), below = bottom - centre.y();
        const qreal nearest =
            above <= 0 && below >= 0 ? 0 : std::min(std::fabs(above), std::fabs(below));
        const qreal farthest = std::max(std::fabs(above), std::fabs(below));
        const qreal wide = std::sqrt(std::max(0.0, outer * outer - nearest * nearest));
        if (farthest >= inner) {
            hand(centre.x() - wide, centre.x() + wide, top, bottom);
            return;
        }
        const qreal hole = std::sqrt(inner * inner - farthest * farthest);
        hand(centre.x() - wide, centre.x() - hole, top, bottom);
        hand(centre.x() + hole, centre.x() + wide, top, bottom);
    });
}
