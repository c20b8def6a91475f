// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPainter>

#include "platform/canvas/OverlayPainting.h"

// The canvas area of a white device of size `device` on which the screen's painter meets a
// canvas of size `canvas` at `place` and paints `line` there, clipped to the canvas.
inline QImage lineAsPainted(const LineOverlay& line, QSize device, QPoint place, QSize canvas)
{
    QImage image(device, QImage::Format_RGB32);
    image.fill(0xFFFFFF);
    QPainter p(&image);
    p.translate(place);
    p.setClipRect(QRect(QPoint(0, 0), canvas));
    paintLine(p, line, QRect(QPoint(0, 0), canvas));
    p.end();
    return image.copy(QRect(place, canvas));
}
