// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "app/KeyAction.h"

struct Form1;

// Every shortcut of the window, in the order the help lists them.
const std::vector<KeyAction>& keyActions();

// Connects every shortcut to its handler.
void wireShortcuts(Form1& f);
