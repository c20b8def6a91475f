// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OptionAccessible.h"

#include <QAccessibleWidget>
#include <QRadioButton>

namespace {

class OptionButtonAccessible : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(QRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // Without an accessible name of its own, the button is announced by its visible text.
        if (kind == QAccessible::Name && button().accessibleName().isEmpty())
            return button().text();
        return QAccessibleWidget::text(kind);
    }

    // The state is read from the button at each request, so it follows selections made by the
    // program as well as by the user.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button().isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        // The press action is added to those of the base class; `doAction` handles it here and
        // passes the others on.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            button().click();  // a disabled button ignores it, as it ignores the pointer
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the constructor accepts nothing but a QRadioButton.
    QRadioButton& button() const { return *static_cast<QRadioButton*>(widget()); }
};

}  // namespace

QAccessibleInterface* optionButtonAccessible(const QString& className, QObject* object)
{
    // Qt asks before OptionGroup has made the button manually exclusive, and keeps the answer.
    auto* button = qobject_cast<QRadioButton*>(object);
    // Qt asks once for each class name up the object's inheritance chain. Null means "not mine"
    // and lets it go on to other factories or the base class, so a subclass of QRadioButton is
    // still served when its base's name comes up.
    if (className != QLatin1String("QRadioButton") || !button)
        return nullptr;
    return new OptionButtonAccessible(button);
}
