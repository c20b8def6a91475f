// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "platform/Overlay.h"
#include "platform/OverlayPainting.h"

// The part of the segment from a to b that lies in `area` (Liang and Barsky's clipping);
// false when none does.
bool clipTo(const QRectF& area, QPointF& a, QPointF& b);

// A slanting line covers little of its bounds: it is marked as short pieces, each with the
// pen's reach around it.
constexpr double kPieceLength = 24;

// Hands `mark` rectangles in canvas pixels that cover every pixel of `canvas` that the
// overlay with this footprint may paint.
template <class Mark>
void markFootprint(const Footprint& footprint, const QRect& canvas, Mark&& mark)
{
    if (footprint.bounds.empty())
        return;
    if (!footprint.segment) {
        mark(enclosing(footprint.bounds));
        return;
    }
    const qreal reach = footprint.reach;
    QPointF a(held(footprint.x1), held(footprint.y1)), b(held(footprint.x2), held(footprint.y2));
    if (!clipTo(QRectF(canvas).adjusted(-reach, -reach, reach, reach), a, b))
        return;
    const QPointF step = b - a;
    const double length = std::max(std::fabs(step.x()), std::fabs(step.y()));
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kPieceLength)));
    for (int i = 0; i < pieces; ++i) {
        const QRectF piece(a + step * (static_cast<double>(i) / pieces),
                           a + step * (static_cast<double>(i + 1) / pieces));
        mark(piece.normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect());
    }
}
