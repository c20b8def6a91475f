// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

class QWidget;

// A widget's texts for screen readers. Qt announces every change of them at once, also those a
// handler makes on its way: a readout written twice in one movement, a description rewritten
// along a cascade of boxes. Here the text is given to the widget, and so announced, once the
// handler has returned, and only if it then differs from the widget's.
void setAccessibleName(QWidget& widget, const QString& name);
void setAccessibleDescription(QWidget& widget, const QString& description);
// The description as `describe` gives it then: built once, however often it was asked for.
void setAccessibleDescription(QWidget& widget, std::function<QString()> describe);
