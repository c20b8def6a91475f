// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/ChoiceAccessible.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QRadioButton>

namespace {

// Describes check boxes and radio buttons to screen readers with a role fixed when the object is
// made, whatever the button's exclusivity says later. The factory at the end picks role and action
// by class; name, checked state and pressing are then answered from the live button, and the rest
// is left to QAccessibleWidget.
class ChoiceAccessible : public QAccessibleWidget {
public:
    ChoiceAccessible(QAbstractButton* button, QAccessible::Role role, QString action)
        : QAccessibleWidget(button, role), action_(std::move(action))
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // The caption serves as the name only where no accessible name was set; a name given on
        // purpose wins.
        if (kind == QAccessible::Name && button().accessibleName().isEmpty())
            return button().text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button().isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        // The control's own action comes first, ahead of those every widget offers.
        return QStringList{action_} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        // A click runs the same path as the pointer, so the button's signals are sent too.
        if (action == action_)
            button().click();  // a disabled control ignores it, as it ignores the pointer
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the constructor accepts nothing but a QAbstractButton.
    QAbstractButton& button() const { return *static_cast<QAbstractButton*>(widget()); }

    QString action_;
};

}  // namespace

QAccessibleInterface* choiceAccessible(const QString& className, QObject* object)
{
    // Qt asks before OptionGroup has made a radio button manually exclusive, and keeps the
    // answer.
    if (className == QLatin1String("QRadioButton")) {
        if (auto* option = qobject_cast<QRadioButton*>(object))
            return new ChoiceAccessible(option, QAccessible::RadioButton,
                                        QAccessibleActionInterface::pressAction());
    }
    if (className == QLatin1String("QCheckBox")) {
        if (auto* box = qobject_cast<QCheckBox*>(object))
            return new ChoiceAccessible(box, QAccessible::CheckBox,
                                        QAccessibleActionInterface::toggleAction());
    }
    // Null tells Qt that this factory has no answer for the class, and Qt goes on looking
    // elsewhere.
    return nullptr;
}
