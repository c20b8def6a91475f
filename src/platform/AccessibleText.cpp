// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AccessibleText.h"

#include <QAccessible>
#include <QWidget>

namespace {

void announce(QWidget& widget, QAccessible::Event change)
{
    QAccessibleEvent event(&widget, change);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void setAccessibleName(QWidget& widget, const QString& name)
{
    if (widget.accessibleName() == name)
        return;
    widget.setAccessibleName(name);
    announce(widget, QAccessible::NameChanged);
}

void setAccessibleDescription(QWidget& widget, const QString& description)
{
    if (widget.accessibleDescription() == description)
        return;
    widget.setAccessibleDescription(description);
    announce(widget, QAccessible::DescriptionChanged);
}
