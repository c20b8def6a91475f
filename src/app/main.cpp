// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include "app/StartUp.h"
#include "figure/Form1.h"
#include "platform/CommandLine.h"
#include "platform/window/Application.h"
#include "platform/window/Window.h"

namespace {

const ShortcutHelp windowKeys[] = {
    {"F11", "full screen on and off"},
    {"F1", "help"},
    {"Ctrl+C", "copy the figure"},
    {"Ctrl+S", "save the figure"},
    {"Ctrl+P", "print"},
    {"Ctrl+Shift+P", "print with the print dialog"},
    {"Ctrl+Q", "quit"},
    {"Tab", "the next control, the canvas among them"},
    {"p, a, b, r", "on the canvas: pick P, A, B or the radius handle"},
    {"arrows", "on the canvas: turn the pick by 1 degree, or resize"},
    {"Shift+arrows", "the same by 10"},
};

}  // namespace

int main(int argc, char** argv)
{
    const CommandLineRequest request = readCommandLine(argc, argv, windowKeys);
    std::fputs(request.standardOutput.c_str(), stdout);
    std::fputs(request.standardError.c_str(), stderr);
    if (!request.openWindow)
        return request.exitStatus;

    if (!Application::displayAvailable()) {
        std::fprintf(stderr, "enshukaku: no display found; DISPLAY must name an X display\n");
        return 2;
    }
    // The toolkit sees the program's name only: its own options on our command line were
    // refused above, and its environment variables still reach it.
    int toolkitArgc = 1;
    Application application(toolkitArgc, argv);
    Window window(1014, 700, 0xC0FFC0);
    const auto form = openForm1(window);
    window.show();
    return application.run();
}
