// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/CanvasAccessible.h"

#include <QAccessibleWidget>

#include "platform/canvas/CanvasWidget.h"

QAccessibleInterface* canvasAccessible(const QString&, QObject* object)
{
    // The canvas has no meta-object of its own: Qt asks for it as for any frame.
    auto* canvas = dynamic_cast<CanvasWidget*>(object);
    return canvas ? new QAccessibleWidget(canvas, QAccessible::Canvas) : nullptr;
}
