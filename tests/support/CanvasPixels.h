// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "platform/canvas/Canvas.h"

// Every pixel of the canvas, row after row.
inline std::vector<Rgb> pixelsOf(const Canvas& canvas)
{
    std::vector<Rgb> all;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            all.push_back(canvas.pixel(x, y));
    return all;
}
