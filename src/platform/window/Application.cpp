// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Application.h"

#include <dlfcn.h>

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QEvent>
#include <QIcon>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "platform/Fonts.h"
#include "platform/Language.h"
#include "platform/access/CanvasAccessible.h"
#include "platform/access/ChoiceAccessible.h"
#include "platform/access/WindowAccessible.h"
#include "platform/window/Palette.h"

namespace {

// Asks the X server named by DISPLAY whether it answers, without linking against Xlib: the
// xcb library that Qt's X11 platform loads is there whenever that platform can run at all.
bool x11DisplayAnswers()
{
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return false;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool answers = false;
    if (connect && hasError && disconnect) {
        void* connection = connect(nullptr, nullptr);
        answers = connection && hasError(connection) == 0;
        if (connection)
            disconnect(connection);
    }
    dlclose(xcb);
    return answers;
}

bool named(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// Every movement of the pointer is handled in full: none may be merged away.
void keepEveryMovement()
{
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QCoreApplication::setAttribute(Qt::AA_CompressTabletEvents, false);
}

// The window looks the same under any desktop style, colour scheme and font: the style, the
// palette and the default font are the program's own, whatever the desktop asks for.
void lookTheSameEverywhere()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(windowPalette());
    QApplication::setFont(qtFont(FontSpec{}));
}

// Task bars and window lists find the menu entry by the desktop file's name and by the
// window's class (WM_CLASS on X11, which Qt takes from the application's name).
void sayWhoItIs()
{
    QCoreApplication::setApplicationName(QStringLiteral("enshukaku"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.enshukaku.Enshukaku"));
}

// They show its icon too: the installed one, else the one built in. No frame of the window
// shows it, and finding it in the icon theme and reading each of its sizes took a sixth of
// start-up: it is set once the first frame has been painted.
void showTheIcon()
{
    const QString id = QGuiApplication::desktopFileName();
    QIcon builtIn;
    QDirIterator sizes(QStringLiteral(":/icons"), {id + QStringLiteral(".png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext())
        builtIn.addFile(sizes.next());
    QApplication::setWindowIcon(QIcon::fromTheme(id, builtIn));
}

// Runs `then` once, queued behind the rest of the frame in which the first widget is painted.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QObject* application, std::function<void()> then)
        : QObject(application), then_(std::move(then))
    {
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            parent()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { then_(); deleteLater(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

}  // namespace

bool Application::displayAvailable()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0)
        return true;  // offscreen, wayland and the like: the toolkit finds its own way
    return named("DISPLAY") && x11DisplayAnswers();
}

Application::Application(int& argc, char** argv)
{
    keepEveryMovement();
    app_ = std::make_unique<QApplication>(argc, argv);
    // The desktop's settings may not replace the program's own look later on (qt6ct, for one,
    // sets its font once the event loop runs); the desktop's DPI still scales the window. The
    // platform theme has read them while the application was made: qt6ct, made without them,
    // binds no standard key at all (Esc in a dialog, the arrows and Ctrl+V in a text field).
    QGuiApplication::setDesktopSettingsAware(false);
    // The X11 platform switches merging back on while the application is made.
    keepEveryMovement();
    lookTheSameEverywhere();
    sayWhoItIs();
    new AfterFirstPaint(app_.get(), showTheIcon);
    QAccessible::installFactory(choiceAccessible);
    QAccessible::installFactory(windowAccessible);
    QAccessible::installFactory(canvasAccessible);
    // The toolkit's own dialogs and buttons speak the window's language.
    speak(language());
}

Application::~Application() = default;

int Application::run() { return QApplication::exec(); }

void Application::end() { QCoreApplication::exit(0); }
