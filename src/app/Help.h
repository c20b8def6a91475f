// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>
#include <string>

struct Form1;
struct KeyAction;

// F1: the window "使い方" beside the program's window: what it shows, how to work it, the
// keyboard shortcuts `keys`, the version and the licence.
void showHelp(Form1& f, std::span<const KeyAction> keys);

// The text of that window.
std::string helpText(std::span<const KeyAction> keys);
// Its title.
std::string helpTitle();
