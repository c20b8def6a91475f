// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/CanvasMark.h"

#include <QPainter>
#include <QPen>

// Readies a painter for marks and strokes lines and circles with it, first replacing a pen that
// the painter's scale would make thinner than a device pixel.
void prepareForMarks(QPainter& painter, qreal scale)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    if (scale != 1)
        painter.setTransform(QTransform::fromScale(scale, scale));
}

void holdToADevicePixel(QPen& pen, qreal deviceScale)
{
    constexpr qreal kRounding = 1e-6;
    // At scale 0.5 a pen of width 2 comes to exactly 1 and is made cosmetic, while one of width 3
    // comes to 1.5 and stays as it is.
    if (deviceScale >= 1 || pen.isCosmetic() || pen.widthF() * deviceScale > 1 + kRounding)
        return;
    pen.setCosmetic(true);
    pen.setWidthF(1);
}

void strokeOutline(QPainter& painter, const CanvasMark& mark)
{
    const qreal deviceScale = painter.deviceTransform().m11();
    if (deviceScale < 1) {
        QPen pen = painter.pen();
        holdToADevicePixel(pen, deviceScale);
        painter.setPen(pen);
    }
    if (mark.kind == CanvasMark::Kind::Circle)
        painter.drawEllipse(QPointF(mark.x1, mark.y1), qreal(mark.x2), qreal(mark.x2));
    else
        painter.drawLine(QPointF(mark.x1, mark.y1), QPointF(mark.x2, mark.y2));
}
