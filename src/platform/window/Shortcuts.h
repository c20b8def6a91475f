// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

class Window;

// The window's keyboard shortcuts.
enum class Shortcut {
    Print,          // Ctrl+P
    PrintChoosing,  // Ctrl+Shift+P: print through the print dialog
    Quit,           // Ctrl+Q
    Help,           // F1
    Copy,           // Ctrl+C
    Save,           // Ctrl+S
    Undo,           // Ctrl+Z
    Redo,           // Ctrl+Shift+Z and Ctrl+Y
};

// Runs `handler` when the shortcut's keys are pressed in the window, whichever of its
// controls has the keyboard focus; never while a dialog of the program is open.
void onShortcut(Window& window, Shortcut shortcut, std::function<void()> handler);

// The keys of the shortcut as the user reads them, "Ctrl+Shift+P"; where several keys do the
// same, each of them, "Ctrl+Shift+Z, Ctrl+Y".
std::string keysOf(Shortcut shortcut);
