// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What screen readers learn of an option button. Qt announces a radio button that is not
// auto-exclusive as a check box; the window's option buttons are kept exclusive by hand
// (OptionGroup), and this factory still names their kind.
// Install it before the first radio button is made.
QAccessibleInterface* optionButtonAccessible(const QString& className, QObject* object);
