// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/window/Shortcuts.h"

struct Form1;

// One keyboard shortcut of the window: its keys, what it does in words, and the handler.
struct KeyAction {
    Shortcut shortcut;
    std::string does;
    void (*handler)(Form1&);
};
