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
// A circle far larger than the canvas is marked in longer pieces.
constexpr int kMostRimPieces = 512;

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

// The same for the rim of a circle: chords about `length` long, each widened by how far its
// arc bulges beyond it.
template <class Piece>
void forEachRimPiece(QPointF centre, qreal radius, qreal reach, qreal length, Piece&& piece)
{
    const int count = static_cast<int>(
        std::clamp(std::ceil(2 * M_PI * radius / length), 4.0, double(kMostRimPieces)));
    const qreal turn = 2 * M_PI / count;
    const qreal margin = reach + radius * (1 - std::cos(turn / 2));
    const auto at = [&](int i) {
        return centre + QPointF(radius * std::cos(i * turn), radius * std::sin(i * turn));
    };
    for (int i = 0; i < count; ++i)
        piece(QRectF(at(i), at(i + 1)).normalized().adjusted(-margin, -margin, margin, margin));
}
