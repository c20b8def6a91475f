// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/repaint/Pieces.h"

// Narrows a segment in place to its part inside a rectangle, kept as fractions `enter` to `leave`
// of the way from a to b; both ends stay untouched when it returns false.
bool clipTo(const QRectF& area, QPointF& a, QPointF& b)
{
    const QPointF d = b - a;
    double enter = 0, leave = 1;
    const double towards[] = {-d.x(), d.x(), -d.y(), d.y()};
    const double room[] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(),
                           area.bottom() - a.y()};
    for (int side = 0; side < 4; ++side) {
        if (towards[side] == 0) {
            if (room[side] < 0)
                return false;
            continue;
        }
        // From x = -10 to 30 in an area from 0 to 20, the left side gives 0.25 and the right 0.75.
        const double t = room[side] / towards[side];
        if (towards[side] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return false;
    // b goes first, as both ends are measured from the old a.
    b = a + d * leave;
    a = a + d * enter;
    return true;
}
