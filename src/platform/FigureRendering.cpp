// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FigureRendering.h"

#include <QPainter>

#include "platform/Canvas.h"
#include "platform/CanvasWidget.h"

QSize figureSize(const Figure& figure)
{
    return QSize(figure.canvas.width(), figure.canvas.height()) * kFigureScale;
}

void paintFigure(QPainter& painter, const Figure& figure)
{
    // The overlays left out are hidden while the figure is painted, and shown again after.
    std::vector<Overlay*> hidden;
    for (Overlay* overlay : figure.leftOut) {
        if (overlay->visible()) {
            overlay->setVisible(false);
            hidden.push_back(overlay);
        }
    }
    painter.save();
    painter.scale(kFigureScale, kFigureScale);
    const CanvasWidget& widget = figure.canvas.widget();
    widget.paintContents(painter, QRect(0, 0, figure.canvas.width(), figure.canvas.height()));
    painter.restore();
    for (Overlay* overlay : hidden)
        overlay->setVisible(true);
}

QImage figureImage(const Figure& figure)
{
    QImage image(figureSize(figure), QImage::Format_RGB32);
    QPainter painter(&image);
    paintFigure(painter, figure);
    painter.end();
    return image;
}
