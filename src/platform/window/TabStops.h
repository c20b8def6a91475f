// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

class Canvas;
class Control;
class OptionButton;

// Tab goes from `before` to the canvas, and on from there to where it went from `before`.
void putInTabOrderAfter(Control& before, Canvas& canvas);

// Option buttons that the keyboard treats as one control, as every desktop does with a set of
// radio buttons: Tab stops once on the set, at the button selected last (its first until one
// is), and the arrow keys move the choice along the set, round from the last to the first,
// selecting as a click does. The buttons stay members of the window's one group.
void makeOptionSet(const std::vector<OptionButton*>& members);
