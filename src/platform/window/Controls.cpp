// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <unordered_map>

#include "platform/AccessibleText.h"
#include "platform/access/WindowAccessible.h"
#include "platform/window/OptionGroup.h"

// Wraps Qt widgets as the window's controls: setters go straight to the widget, while a click
// comes back through the `clicked` signal that the constructors connect to the stored handler. Qt
// emits `clicked` for the user and for `click()`, but not for `setChecked`, so program changes
// call the handler explicitly. The static casts need each wrapper to be given a widget of its
// matching type, and the connections capture `this`, so a wrapper must outlive any click on its
// widget.
void Control::setEnabled(bool enabled) { widget_->setEnabled(enabled); }
bool Control::enabled() const { return widget_->isEnabled(); }
void Control::setVisible(bool visible) { widget_->setVisible(visible); }
// Asks for the control's own hidden state: `isVisible()` would also be false while the parent
// window is not shown.
bool Control::visible() const { return !widget_->isHidden(); }

void Control::setAccessibleName(const std::string& name)
{
    ::setAccessibleName(*widget_, QString::fromStdString(name));
}

void Control::setAccessibleDescription(const std::string& description)
{
    ::setAccessibleDescription(*widget_, QString::fromStdString(description));
}

void Control::hideFromScreenReaders() { widget_->setProperty(kEyeOnly, true); }

std::string Control::caption() const
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget_))
        return label->text().toStdString();
    return {};
}

Button::Button(QWidget* widget) : Control(widget)
{
    QObject::connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, [this] {
        if (handler_)
            handler_();
    });
}

void Button::setBold(bool bold)
{
    QFont font = widget().font();
    font.setBold(bold);
    widget().setFont(font);
}

bool Button::bold() const { return widget().font().bold(); }

void Button::click()
{
    if (enabled())
        static_cast<QPushButton&>(widget()).click();
}

CheckBox::CheckBox(QWidget* widget) : Control(widget)
{
    QObject::connect(static_cast<QCheckBox*>(widget), &QCheckBox::clicked,
                     [this](bool checked) { takeValue(checked ? 1 : 0); });
}

void CheckBox::setValue(int value)
{
    // Compares the whole number, not the tick: going from 1 to 2 leaves the box ticked but still
    // runs the handler.
    if (value == value_)
        return;
    static_cast<QCheckBox&>(widget()).setChecked(value != 0);
    takeValue(value);
}

void CheckBox::restore(int value)
{
    static_cast<QCheckBox&>(widget()).setChecked(value != 0);
    value_ = value;
}

void CheckBox::takeValue(int value)
{
    // Stored before the handler runs, so that the handler reads the new value and setting the same
    // value again from inside it returns at once.
    value_ = value;
    if (handler_)
        handler_();
}

void CheckBox::click()
{
    if (enabled())
        static_cast<QCheckBox&>(widget()).click();
}

OptionButton::OptionButton(QWidget* widget, OptionGroup& group) : Control(widget), group_(group)
{
    group_.add(static_cast<QRadioButton*>(widget));
    // The group keeps exactly one selected; a click always ends with this one selected.
    QObject::connect(static_cast<QRadioButton*>(widget), &QRadioButton::clicked,
                     [this] { select(); });
}

bool OptionButton::selected() const { return static_cast<QRadioButton&>(widget()).isChecked(); }

void OptionButton::select()
{
    group_.select(static_cast<QRadioButton*>(&widget()));
    if (handler_)
        handler_();
}

void OptionButton::click()
{
    if (enabled())
        static_cast<QRadioButton&>(widget()).click();
}

struct Label::FittedSizes {
    static constexpr std::size_t kMostKept = 256;
    QFont font;
    std::unordered_map<QString, QSize> sizes;

    QSize of(const QLabel& label, const QString& text)
    {
        // Sizes hold for one font only. The limit is checked before the lookup, so with 256 texts
        // kept the next call empties the table even for a text it holds.
        if (label.font() != font || sizes.size() >= kMostKept) {
            sizes.clear();
            font = label.font();
        }
        const auto found = sizes.find(text);
        if (found != sizes.end())
            return found->second;
        // The size hint is that of the text the label shows now, so the caller must have set
        // `text` on it first.
        return sizes.emplace(text, label.sizeHint()).first->second;
    }
};

Label::Label(QWidget* widget, Align align, bool autoSize)
    : Control(widget), align_(align), autoSize_(autoSize),
      fitted_(autoSize ? std::make_shared<FittedSizes>() : nullptr)
{
}

void Label::setCaption(const std::string& text)
{
    auto& label = static_cast<QLabel&>(widget());
    const QString caption = QString::fromStdString(text);
    label.setText(caption);
    if (!autoSize_)
        return;
    // An auto-sized label fits its text; a right-aligned one keeps its right edge.
    const QRect before = label.geometry();
    const QSize size = fitted_->of(label, caption);
    // `right()` is the last pixel inside, hence the 1: a label at 100, 50 wide, ends at 149; at 30
    // wide it moves to 120 and still ends there.
    const int left = align_ == Align::Right ? before.right() + 1 - size.width() : before.left();
    label.setGeometry(left, before.top(), size.width(), size.height());
}
