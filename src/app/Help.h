// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

struct Form1;

// F1: the window "使い方" beside the program's window: what it shows, how to work it, the
// keyboard shortcuts, the version and the licence.
void showHelp(Form1& f);

// The text of that window.
std::string helpText();
