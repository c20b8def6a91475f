// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <array>

// A line or a circle drawn during a batch of drawing, until it is drawn again in the
// background colour: drawn and taken away within the batch, it need not be repainted where
// the screen showed the background when the batch began.
struct BatchOutline {
    bool circle = false;
    std::array<float, 4> shape{};  // x1, y1, x2, y2 of a line; x, y, radius of a circle
    int width = 1;
    QRect area = {};  // in device pixels of the image
    // Drawn where the screen showed the background when the batch began.
    bool unseen = false;

    bool sameAs(const BatchOutline& other) const
    {
        return circle == other.circle && shape == other.shape && width == other.width;
    }
};
