// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include "app/StartUp.h"
#include "figure/Form1.h"
#include "platform/Application.h"
#include "platform/Window.h"

int main(int argc, char** argv)
{
    if (!Application::displayAvailable()) {
        std::fprintf(stderr, "enshukaku: no display found; DISPLAY must name an X display\n");
        return 2;
    }
    Application application(argc, argv);
    Window window(1014, 700, 0xC0FFC0);
    const auto form = openForm1(window);
    window.show();
    return application.run();
}
