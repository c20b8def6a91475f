// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What screen readers learn of a plain top-level widget: a frame, named by its caption (Qt
// would announce a filler), whose children are its controls but for those shown to the eye
// only (Control::hideFromScreenReaders). Install it before the first window is made.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object);

// The property by which a control is shown to the eye only.
inline constexpr char kEyeOnly[] = "enshukakuEyeOnly";
