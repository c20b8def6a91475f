// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What screen readers learn of an option button or a check box, and what their actions do.
// Qt announces a radio button that is not auto-exclusive as a check box; the window's option
// buttons are kept exclusive by hand (OptionGroup), and this factory still names their kind.
// Qt's toggle action flips a check box without a click, so that its handler would never run;
// here every action is the click a user makes, ignored while the control is disabled.
// Install it before the first of them is made.
QAccessibleInterface* choiceAccessible(const QString& className, QObject* object);
