// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AccessibleText.h"

#include <QAccessible>
#include <QWidget>

namespace {

const QString kTellerName = QStringLiteral("enshukakuTeller");

// What screen readers were last told of its widget, and whether a telling is on its way.
class Teller : public QObject {
public:
    explicit Teller(QWidget& widget)
        : QObject(&widget), widget_(widget), name_(widget.accessibleName()),
          description_(widget.accessibleDescription())
    {
        setObjectName(kTellerName);
    }

    static Teller& of(QWidget& widget)
    {
        // Found by its name: without the meta-object compiler no cast can tell a Teller.
        auto* found = widget.findChild<QObject*>(kTellerName, Qt::FindDirectChildrenOnly);
        return found ? *static_cast<Teller*>(found) : *new Teller(widget);
    }

    void tellSoon()
    {
        if (posted_)
            return;
        posted_ = true;
        QMetaObject::invokeMethod(this, [this] { tell(); }, Qt::QueuedConnection);
    }

private:
    void tell()
    {
        posted_ = false;
        if (widget_.accessibleName() != name_) {
            name_ = widget_.accessibleName();
            announce(QAccessible::NameChanged);
        }
        if (widget_.accessibleDescription() != description_) {
            description_ = widget_.accessibleDescription();
            announce(QAccessible::DescriptionChanged);
        }
    }

    void announce(QAccessible::Event change)
    {
        QAccessibleEvent event(&widget_, change);
        QAccessible::updateAccessibility(&event);
    }

    QWidget& widget_;
    QString name_, description_;
    bool posted_ = false;
};

}  // namespace

void setAccessibleName(QWidget& widget, const QString& name)
{
    if (widget.accessibleName() == name)
        return;
    Teller& teller = Teller::of(widget);
    widget.setAccessibleName(name);
    teller.tellSoon();
}

void setAccessibleDescription(QWidget& widget, const QString& description)
{
    if (widget.accessibleDescription() == description)
        return;
    Teller& teller = Teller::of(widget);
    widget.setAccessibleDescription(description);
    teller.tellSoon();
}
