// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QWidget;

// A widget's texts for screen readers. Qt changes them silently, and a screen reader learns of
// a change only from an event. The text changes at once; the event follows once the handler
// that changed it has returned, and only if the text then differs from what was told last:
// a readout written twice in one movement, or a description rewritten along a cascade of
// boxes, is announced once, as it ends.
void setAccessibleName(QWidget& widget, const QString& name);
void setAccessibleDescription(QWidget& widget, const QString& description);
