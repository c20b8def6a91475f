// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/TabStops.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasWidget.h"
#include "platform/window/Controls.h"

namespace {

class OptionSet : public QObject {
public:
    OptionSet(const std::vector<OptionButton*>& members, QObject* owner)
        : QObject(owner), members_(members)
    {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            QRadioButton& button = radio(i);
            button.installEventFilter(this);
            connect(&button, &QRadioButton::toggled, this, [this, i](bool selected) {
                if (selected)
                    becomeTabStop(i);
            });
        }
        const auto selected = std::find_if(members_.begin(), members_.end(),
                                           [](const OptionButton* b) { return b->selected(); });
        becomeTabStop(selected == members_.end() ? 0 : selected - members_.begin());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const int step = stepOf(*key);
        const auto at = std::find_if(members_.begin(), members_.end(), [&](OptionButton* b) {
            return &b->widget() == watched;
        });
        if (step == 0 || at == members_.end())
            return false;
        moveChoice(static_cast<std::size_t>(at - members_.begin()), step);
        return true;
    }

private:
    static int stepOf(const QKeyEvent& key)
    {
        if (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
            return 0;
        switch (key.key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            return 1;
        case Qt::Key_Left:
        case Qt::Key_Up:
            return -1;
        default:
            return 0;
        }
    }

    QRadioButton& radio(std::size_t i) const
    {
        return static_cast<QRadioButton&>(members_[i]->widget());
    }

    // Only the tab stop takes the focus from Tab; a click still focuses any of them.
    void becomeTabStop(std::size_t stop)
    {
        for (std::size_t i = 0; i < members_.size(); ++i)
            radio(i).setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }

    // To the next enabled button in the direction of `step`, the focus first, then the click.
    void moveChoice(std::size_t from, int step)
    {
        const auto count = static_cast<std::ptrdiff_t>(members_.size());
        for (std::ptrdiff_t n = 1; n < count; ++n) {
            const auto i = static_cast<std::size_t>(
                ((static_cast<std::ptrdiff_t>(from) + step * n) % count + count) % count);
            if (!members_[i]->enabled())
                continue;
            radio(i).setFocus(Qt::TabFocusReason);
            members_[i]->click();
            return;
        }
    }

    std::vector<OptionButton*> members_;
};

}  // namespace

void makeOptionSet(const std::vector<OptionButton*>& members)
{
    if (!members.empty())
        new OptionSet(members, &members.front()->widget());
}

void putInTabOrderAfter(Control& before, Canvas& canvas)
{
    QWidget::setTabOrder(&before.widget(), &canvas.widget());
}
