// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QWidget;

// A widget's texts for screen readers. Qt changes them silently, and a screen reader learns of
// a change only from an event, so each change that alters the text is announced.
void setAccessibleName(QWidget& widget, const QString& name);
void setAccessibleDescription(QWidget& widget, const QString& description);
