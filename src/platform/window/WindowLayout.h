// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QSize>

#include "platform/Geometry.h"

// Where a layout drawn up at `design` size lies in a window: every length times `factor`,
// moved by `offset`.
struct LayoutScale {
    double factor = 1;
    QPointF offset;
};

// The largest factor at which the layout fits the window, no smaller than `smallest`, and the
// offset that centres it; where even the smallest does not fit, the layout keeps to the top
// left.
LayoutScale scaleFor(QSize window, QSize design, double smallest);
// The largest factor, one at most, at which the layout fits `room`, no smaller than `smallest`.
double fitFactor(QSize room, QSize design, double smallest);
// A rectangle of the layout in the window: its edges, not its size, rounded to whole pixels,
// so that neighbours stay neighbours.
QRect placed(const Rect& design, const LayoutScale& at);
// Where a window that would be `wanted` large, in a frame of `frame`, lies centred over `over`
// (a frame's rectangle too): no larger than fits `room` with its frame, and moved, frame and
// all, inside `room` where the middle of `over` lies too near its edge. The window's own
// rectangle, without the frame.
QRect placedOver(QSize wanted, const QMargins& frame, const QRect& over, const QRect& room);
