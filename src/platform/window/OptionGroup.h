// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRadioButton>
#include <vector>

// The window's one group of option buttons, kept exclusive by hand so that a selection made
// by the program behaves like one made by the user.
class OptionGroup {
public:
    void add(QRadioButton* button)
    {
        button->setAutoExclusive(false);
        buttons_.push_back(button);
    }

    void select(QRadioButton* chosen)
    {
        for (QRadioButton* button : buttons_)
            button->setChecked(button == chosen);
    }

private:
    std::vector<QRadioButton*> buttons_;
};
