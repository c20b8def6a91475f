// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "platform/window/Shortcuts.h"

struct Form1;

// One keyboard shortcut of the window: its keys, what it does in words, and the handler.
struct KeyAction {
    Shortcut shortcut;
    std::string does;
    void (*handler)(Form1&);
};

// Every shortcut of the window, in the order the help lists them.
const std::vector<KeyAction>& keyActions();

// Connects every shortcut to its handler.
void wireShortcuts(Form1& f);
