// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QSize>

#include "platform/FigureExport.h"

class QPainter;

// How many times larger than on the window the figure leaves it.
inline constexpr int kFigureScale = 2;

// The size of the figure as it leaves the window, in pixels.
QSize figureSize(Canvas& canvas);
// Paints the figure with the painter's origin at the drawing area's top-left, `kFigureScale`
// device units to a canvas pixel.
void paintFigure(QPainter& painter, Canvas& canvas);
// The figure as an image of figureSize() pixels.
QImage figureImage(Canvas& canvas);
