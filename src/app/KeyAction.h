// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/window/Shortcuts.h"

struct Form1;

// One keyboard shortcut of the window: its keys, what it does in words (in Japanese: the help
// translates it in the context "Keys"), and the handler.
struct KeyAction {
    Shortcut shortcut;
    const char* does;
    void (*handler)(Form1&);
};
