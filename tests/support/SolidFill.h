// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/canvas/Canvas.h"

// A flood fill as the painter makes one: solid from the seed, bounded by `boundary`, and the
// fill style transparent again afterwards.
inline void fillFrom(Canvas& canvas, int x, int y, int boundary, int colour)
{
    canvas.setFillSolid(true);
    canvas.setFillColour(colour);
    canvas.floodFill(x, y, boundary);
    canvas.setFillSolid(false);
}
