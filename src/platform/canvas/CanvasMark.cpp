// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/CanvasMark.h"

#include <QPainter>

void prepareForMarks(QPainter& painter, qreal scale)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    if (scale != 1)
        painter.setTransform(QTransform::fromScale(scale, scale));
}

void strokeOutline(QPainter& painter, const CanvasMark& mark)
{
    if (mark.kind == CanvasMark::Kind::Circle)
        painter.drawEllipse(QPointF(mark.x1, mark.y1), qreal(mark.x2), qreal(mark.x2));
    else
        painter.drawLine(QPointF(mark.x1, mark.y1), QPointF(mark.x2, mark.y2));
}
