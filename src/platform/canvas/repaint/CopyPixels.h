// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

// Copies the pixels of `source` in `image` row by row straight into the image that `painter`
// paints on, at `deviceAt` in that image's own pixels, where the painter paints through Qt's
// raster engine on an image of 32-bit opaque-compatible pixels; false elsewhere, and nothing is
// copied. Qt's own drawImage splits a large copy among threads that cost more to wake than the
// copy; the caller's rectangles lie within what the painter may paint.
bool copyPixels(QPainter& painter, const QImage& image, const QRect& source, QPoint deviceAt);
// Paints `deviceArea` of the image that `painter` paints on in `colour`, where copyPixels
// would copy; false elsewhere.
bool fillOnDevice(QPainter& painter, const QRect& deviceArea, QRgb colour);
// The image of 32-bit opaque-compatible pixels that `painter` paints on through Qt's raster
// engine, or nullptr.
QImage* rasterImageOf(QPainter& painter);
