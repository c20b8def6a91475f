// The program's start-up as main() runs it, ended as soon as the window's first frame has
// been drawn: the process's exit marks that moment for whoever started it.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <cstdlib>

#include "app/StartUp.h"
#include "figure/Form1.h"
#include "platform/Application.h"
#include "platform/Window.h"

namespace {

// The first paint event of any widget starts the frame; the exit is queued behind the rest of
// that frame, so that the whole window is drawn and handed to the screen first.
class ExitAfterFirstFrame : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !queued_) {
            queued_ = true;
            QMetaObject::invokeMethod(
                qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool queued_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    Application application(argc, argv);
    ExitAfterFirstFrame exitAfterFirstFrame;
    qApp->installEventFilter(&exitAfterFirstFrame);
    Window window(1014, 700, 0xC0FFC0);
    const auto form = openForm1(window);
    window.show();
    application.run();
    return 1;  // the window was never drawn
}
