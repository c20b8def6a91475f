// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <array>
#include <vector>

// A line or a circle drawn during a batch of drawing, until it is drawn again in the
// background colour: drawn and taken away within the batch, it need not be repainted where
// the screen showed the background when the batch began.
struct BatchOutline {
    bool circle = false;
    std::array<float, 4> shape{};  // x1, y1, x2, y2 of a line; x, y, radius of a circle
    int width = 1;
    std::vector<QRect> pieces;  // what it may cover, in device pixels of the image
    // The pieces drawn where the screen showed the background when the batch began: not yet
    // marked for repaint.
    std::vector<QRect> unseen;

    bool sameAs(const BatchOutline& other) const
    {
        return circle == other.circle && shape == other.shape && width == other.width;
    }
};
