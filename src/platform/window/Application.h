// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

class QApplication;

// The toolkit's application object, set up the way the program needs it.
class Application {
public:
    // Whether a display can be reached; without one the toolkit cannot start.
    static bool displayAvailable();

    Application(int& argc, char** argv);
    ~Application();
    int run();
    // Ends the event loop at once with exit status 0.
    static void end();
    // Whether the window is shown by a Wayland compositor.
    static bool onWayland();

private:
    std::unique_ptr<QApplication> app_;
};
