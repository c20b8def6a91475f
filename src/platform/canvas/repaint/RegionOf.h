// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <QRegion>
#include <vector>

// The region that the rectangles cover, built in one pass as the bands a region keeps:
// adding rectangles to a region one by one costs a pass over all it holds for each, which for
// the hundred or so of a repaint costs more than painting them.
QRegion regionOf(std::vector<QRect> rects);
