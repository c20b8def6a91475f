// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

class QPainter;
class QPen;

// One drawing operation of the canvas, in canvas pixels: what it needs to be drawn again at
// another resolution.
struct CanvasMark {
    enum class Kind : unsigned char { Line, Circle, Fill };
    Kind kind = Kind::Line;
    int width = 1;     // the pen's, in canvas pixels
    int colour = 0;    // a palette index: the pen's, or the fill's
    int boundary = 0;  // a fill's
    float x1 = 0, y1 = 0;  // a line's start, a circle's centre, a fill's seed
    float x2 = 0, y2 = 0;  // a line's end; x2 is a circle's radius
    bool operator==(const CanvasMark&) const = default;
};

// Sets a painter begun on an image of the canvas at `scale` to draw marks: without
// antialiasing or a brush, through the scale.
void prepareForMarks(QPainter& painter, qreal scale);
// Strokes a line or circle with the painter's pen, never thinner than a device pixel.
void strokeOutline(QPainter& painter, const CanvasMark& mark);
// A pen thinner than a device pixel is painted blended by its width, and a pen just one device
// pixel wide may be too, by a rounding: where a painter scaling by `deviceScale` below one
// would paint `pen` so, it becomes the cosmetic pen of one device pixel, which covers the same
// pixels, opaque. Every outline is so painted the same whatever lies beneath, on the image, the
// screen and the masks of held outlines alike.
void holdToADevicePixel(QPen& pen, qreal deviceScale);
