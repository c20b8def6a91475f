// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>
#include <string>

// A key of the window and what it does, as the help lists it.
struct ShortcutHelp {
    const char* keys;    // such as "Ctrl+Shift+P"
    const char* action;  // such as "print with the print dialog"
};

// What the command line asks of the program: the window, full screen or not, or an end with a
// status once the texts have been written to standard output and standard error.
struct CommandLineRequest {
    bool openWindow;
    int exitStatus;
    std::string standardOutput;
    std::string standardError;
    bool fullScreen = false;
};

// Reads the program's own options, --help, --version and --full-screen, from argv; any other
// argument is an error (status 2). The toolkit's own options (-style, -reverse, -platform ...) are not taken
// from here either: they are unknown options like any other. Needs no display.
CommandLineRequest readCommandLine(int argc, const char* const* argv,
                                   std::span<const ShortcutHelp> shortcuts);
