// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FigureRendering.h"

#include <QPainter>

#include "platform/Canvas.h"
#include "platform/CanvasWidget.h"

QSize figureSize(Canvas& canvas)
{
    return QSize(canvas.width(), canvas.height()) * kFigureScale;
}

void paintFigure(QPainter& painter, Canvas& canvas)
{
    painter.save();
    // From here one canvas unit covers two device pixels; the surrounding save and restore hand
    // the painter back with its own transformation.
    painter.scale(kFigureScale, kFigureScale);
    canvas.widget().renderFigure(painter, kFigureScale, true);
    painter.restore();
}

QImage figureImage(Canvas& canvas)
{
    // The pixels start uninitialised, so the result relies on paintFigure covering all of them.
    QImage image(figureSize(canvas), QImage::Format_RGB32);
    QPainter painter(&image);
    paintFigure(painter, canvas);
    painter.end();
    return image;
}
