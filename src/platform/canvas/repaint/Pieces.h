// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cmath>

// The part of the segment from a to b that lies in `area` (Liang and Barsky's clipping);
// false when none does.
bool clipTo(const QRectF& area, QPointF& a, QPointF& b);

// A slanting line covers little of its bounds: it is marked as short pieces, each with the
// pen's reach around it.
constexpr double kPieceLength = 24;

// Hands `piece` rectangles, in the segment's own units, that cover whatever lies within
// `reach` of the part of the segment from a to b inside `area`: pieces `length` long.
template <class Piece>
void forEachSegmentPiece(QPointF a, QPointF b, qreal reach, const QRectF& area, qreal length,
                         Piece&& piece)
{
    if (!clipTo(area.adjusted(-reach, -reach, reach, reach), a, b))
        return;
    const QPointF step = b - a;
    const double longest = std::max(std::fabs(step.x()), std::fabs(step.y()));
    const int count = std::max(1, static_cast<int>(std::ceil(longest / length)));
    for (int i = 0; i < count; ++i) {
        const QRectF along(a + step * (static_cast<double>(i) / count),
                           a + step * (static_cast<double>(i + 1) / count));
        piece(along.normalized().adjusted(-reach, -reach, reach, reach));
    }
}

// The same for the rim of a circle, the part of it within `area`: in each band of `length` rows
// the one or two rectangles that hold the ring `reach` wide on either side of it.
template <class Piece>
void forEachRimPiece(QPointF centre, qreal radius, qreal reach, const QRectF& area, qreal length,
                     Piece&& piece)
{
    const qreal outer = radius + reach, inner = radius - reach;
    const QRectF within = area.adjusted(-reach, -reach, reach, reach)
        & QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    if (within.isEmpty() || !(length > 0))
        return;
    const auto hand = [&](qreal left, qreal right, qreal top, qreal bottom) {
        left = std::max(left, within.left());
        right = std::min(right, within.right());
        if (left < right)
            piece(QRectF(QPointF(left, top), QPointF(right, bottom)));
    };
    const int bands = static_cast<int>(std::ceil(within.height() / length));
    for (int band = 0; band < bands; ++band) {
        const qreal top = within.top() + band * length;
        const qreal bottom = std::min(top + length, within.bottom());
        const qreal above = top - centre.y(), below = bottom - centre.y();
        const qreal nearest =
            above <= 0 && below >= 0 ? 0 : std::min(std::fabs(above), std::fabs(below));
        const qreal farthest = std::max(std::fabs(above), std::fabs(below));
        const qreal wide = std::sqrt(std::max(0.0, outer * outer - nearest * nearest));
        if (farthest >= inner) {
            hand(centre.x() - wide, centre.x() + wide, top, bottom);
            continue;
        }
        const qreal hole = std::sqrt(inner * inner - farthest * farthest);
        hand(centre.x() - wide, centre.x() - hole, top, bottom);
        hand(centre.x() + hole, centre.x() + wide, top, bottom);
    }
}
