// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

class OptionButton;

// Option buttons that the keyboard treats as one control, as every desktop does with a set of
// radio buttons: Tab stops once on the set, at the button selected last (its first until one
// is), and the arrow keys move the choice along the set, round from the last to the first,
// selecting as a click does. The buttons stay members of the window's one group.
void makeOptionSet(const std::vector<OptionButton*>& members);
