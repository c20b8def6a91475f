// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output/FigureRendering.h"

#include <QPainter>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasWidget.h"

void paintFigure(QPainter& painter, Canvas& canvas)
{
    canvas.widget().renderFigure(painter, kFigureScale, true);
}

QImage figureImage(Canvas& canvas)
{
    // An image has the window's dots per inch until told otherwise.
    QImage image(QSize(canvas.width(), canvas.height()) * kFigureScale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(kFigureScale, kFigureScale);
    paintFigure(painter, canvas);
    painter.end();
    return image;
}
