// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What screen readers learn of the canvas: a canvas, with the name and description it is
// given (Qt would announce the frame around it). Install it before the first canvas is made.
QAccessibleInterface* canvasAccessible(const QString& className, QObject* object);
