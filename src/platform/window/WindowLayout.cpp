// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/WindowLayout.h"

#include <algorithm>
#include <cmath>

// Works out how a layout drawn at a fixed size sits in a window, and where a window sits on a
// screen. scaleFor yields a factor and a centring offset, and placed applies such a pair to one
// rectangle of the layout. fitFactor and placedOver deal with the window itself: how large it may
// be, and where it goes. All four work from their arguments alone and keep no state.
LayoutScale scaleFor(QSize window, QSize design, double smallest)
{
    const double factor =
        std::max(smallest, std::min(double(window.width()) / design.width(),
                                    double(window.height()) / design.height()));
    const auto margin = [&](int room, int length) {
        return std::max(0.0, (room - length * factor) / 2);
    };
    return {factor, QPointF(margin(window.width(), design.width()),
                            margin(window.height(), design.height()))};
}

double fitFactor(QSize room, QSize design, double smallest)
{
    // A room without area would otherwise clamp the factor down to `smallest`.
    if (room.isEmpty())
        return 1;
    return std::clamp(std::min(double(room.width()) / design.width(),
                               double(room.height()) / design.height()),
                      smallest, 1.0);
}

QRect placed(const Rect& design, const LayoutScale& at)
{
    const auto edge = [&](int v, double offset) {
        return static_cast<int>(std::lround(v * at.factor + offset));
    };
    const int left = edge(design.left, at.offset.x());
    const int top = edge(design.top, at.offset.y());
    // At factor 1.5, an item from 1 to 2 gets the edges 2 and 3, and its neighbour starts at 3; a
    // width of 1.5 rounded by itself would overlap it.
    const int right = edge(design.left + design.width, at.offset.x());
    const int bottom = edge(design.top + design.height, at.offset.y());
    return QRect(left, top, right - left, bottom - top);
}

QRect placedOver(QSize wanted, const QMargins& frame, const QRect& over, const QRect& room)
{
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize outer =
        wanted.boundedTo((room.size() - frameSize).expandedTo(QSize(1, 1))) + frameSize;
    QRect placed(QPoint(), outer);
    placed.moveCenter(over.center());
    const auto within = [](int start, int length, int roomStart, int roomLength) {
        // The inner max keeps clamp's bounds in order when the window is longer than the room,
        // which then starts at the room's edge. Otherwise a start of 850 with length 300 in a room
        // of 0 to 1000 becomes 700.
        return std::clamp(start, roomStart, std::max(roomStart, roomStart + roomLength - length));
    };
    placed.moveTopLeft(QPoint(within(placed.left(), outer.width(), room.left(), room.width()),
                              within(placed.top(), outer.height(), room.top(), room.height())));
    return placed.marginsRemoved(frame);
}
