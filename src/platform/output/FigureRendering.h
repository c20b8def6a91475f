// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

class Canvas;
class QPainter;

// How many times larger than on the window the figure leaves it.
inline constexpr int kFigureScale = 2;

// Paints the figure for a painter that speaks canvas pixels, origin at the drawing area's
// top-left, on a device of the window's 96 dots per inch, where the window's fonts have their
// size: overlays as lines, shapes and text, the canvas image at `kFigureScale` times its size.
void paintFigure(QPainter& painter, Canvas& canvas);
// The figure as an image `kFigureScale` times the drawing area's size.
QImage figureImage(Canvas& canvas);
