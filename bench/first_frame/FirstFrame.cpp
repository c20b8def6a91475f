// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as main() runs it, ended as soon as the window's first frame has
// been drawn: the process's exit marks that moment for whoever started it, and so does the line
// `FIRST_FRAME <CLOCK_MONOTONIC seconds> <VmHWM kB>` it writes just before. Given a number of
// movements, it first drags P round the circle that often with every display box ticked, each
// movement followed by its frame, and writes the most memory it has held (the line VmHWM of
// its status) on its standard output.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>

#include "app/StartUp.h"
#include "figure/Form1.h"
#include "figure/Geometry.h"
#include "interact/PointerHandlers.h"
#include "platform/window/Application.h"
#include "platform/window/Window.h"
#include "support/DisplayBoxes.h"

namespace {

// The first paint event of any widget starts the frame; what follows is queued behind the
// rest of that frame, so that the whole window is drawn and handed to the screen first.
class AfterFirstFrame : public QObject {
public:
    explicit AfterFirstFrame(std::function<void()> then) : then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && then_) {
            QMetaObject::invokeMethod(qApp, std::move(then_), Qt::QueuedConnection);
            then_ = nullptr;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

void dragP(Window& window, Form1& f, long movements)
{
    tickEveryDisplayBox(f);
    gamen_MouseDown(f, 1, static_cast<float>(f.state.px), static_cast<float>(f.state.py));
    for (long m = 0; m < movements; ++m) {
        const Point to = pointAt(f.state, 110 + 1.7 * static_cast<double>(m), f.state.radius);
        gamen_MouseMove(f, 1, static_cast<float>(to.x), static_cast<float>(to.y));
        QCoreApplication::sendPostedEvents();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window.widget(), &request);
    }
}

// The line VmHWM of the process's status, "VmHWM:    1234 kB".
std::string peakMemoryLine()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return line;
    }
    return {};
}

void tellFirstFrame()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::string peak = peakMemoryLine();
    std::printf("FIRST_FRAME %.6f %ld\n", static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9,
                peak.empty() ? 0L : std::stol(peak.substr(6)));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    const long movements = argc > 1 ? std::stol(argv[1]) : 0;
    if (!Application::displayAvailable())
        return 2;
    Application application(argc, argv);
    Window window(1014, 700, 0xC0FFC0);
    const auto form = openForm1(window);
    AfterFirstFrame end([&] {
        if (movements > 0) {
            dragP(window, *form, movements);
            std::printf("%s\n", peakMemoryLine().c_str());
            std::fflush(stdout);
        } else {
            tellFirstFrame();
        }
        std::_Exit(0);
    });
    qApp->installEventFilter(&end);
    window.show();
    application.run();
    return 1;  // the window was never drawn
}
