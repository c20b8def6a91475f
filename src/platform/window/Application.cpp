// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Application.h"

#include <dlfcn.h>

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QEvent>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <cstdlib>
#include <functional>

#include "platform/Fonts.h"
#include "platform/Language.h"
#include "platform/access/CanvasAccessible.h"
#include "platform/access/ChoiceAccessible.h"
#include "platform/access/WindowAccessible.h"
#include "platform/window/Palette.h"

namespace {

// Runs `ask` with the symbols of the shared library `soname`, loaded rather than linked: the
// library of a display server's protocol is there whenever the toolkit's platform for that
// server can run at all. False where the library is missing.
template <typename Ask>
bool withLibrary(const char* soname, Ask ask)
{
    void* library = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return false;
    const bool answer = ask([library](const char* name) { return dlsym(library, name); });
    dlclose(library);
    return answer;
}

// The X server named by DISPLAY answers.
bool x11DisplayAnswers()
{
    return withLibrary("libxcb.so.1", [](auto symbol) {
        auto connect = reinterpret_cast<void* (*)(const char*, int*)>(symbol("xcb_connect"));
        auto hasError = reinterpret_cast<int (*)(void*)>(symbol("xcb_connection_has_error"));
        auto disconnect = reinterpret_cast<void (*)(void*)>(symbol("xcb_disconnect"));
        if (!connect || !hasError || !disconnect)
            return false;
        void* connection = connect(nullptr, nullptr);
        const bool answers = connection && hasError(connection) == 0;
        if (connection)
            disconnect(connection);
        return answers;
    });
}

// The toolkit's Wayland platform is a plugin of its own (qt6-wayland), installed or not.
bool waylandPlatformInstalled()
{
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        for (const QString& file : platforms.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            const QJsonArray keys = QPluginLoader(platforms.filePath(file))
                                        .metaData()
                                        .value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            if (keys.contains(QStringLiteral("wayland")))
                return true;
        }
    }
    return false;
}

// The compositor named by WAYLAND_DISPLAY (wayland-0 where it is not set) answers, and the
// toolkit can speak to it.
bool waylandDisplayAnswers()
{
    const bool answers = withLibrary("libwayland-client.so.0", [](auto symbol) {
        auto connect = reinterpret_cast<void* (*)(const char*)>(symbol("wl_display_connect"));
        auto disconnect = reinterpret_cast<void (*)(void*)>(symbol("wl_display_disconnect"));
        if (!connect || !disconnect)
            return false;
        void* display = connect(nullptr);
        if (display)
            disconnect(display);
        return display != nullptr;
    });
    return answers && waylandPlatformInstalled();
}

// Whether the toolkit's platform `name` (its arguments after a colon left off) can start here.
bool platformCanStart(const QString& name)
{
    if (name == u"xcb")
        return x11DisplayAnswers();
    if (name.startsWith(u"wayland"))
        return waylandDisplayAnswers();
    return true;  // offscreen and the like need no display server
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
    // The platforms the toolkit tries in turn: those QT_QPA_PLATFORM lists, else Wayland on a
    // Wayland session and X11 where DISPLAY is set.
    QStringList platforms =
        qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts);
    if (platforms.isEmpty()) {
        if (named("WAYLAND_DISPLAY") || qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland")
            platforms.append(QStringLiteral("wayland"));
        if (named("DISPLAY"))
            platforms.append(QStringLiteral("xcb"));
    }
    for (const QString& platform : platforms)
        if (platformCanStart(platform.section(u':', 0, 0)))
            return true;
    return false;
}

Application::Application(int& argc, char** argv)
{
    keepEveryMovement();
    readFontConfigurationDuring([&] { app_ = std::make_unique<QApplication>(argc, argv); });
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
    speakInTheToolkit();
}

Application::~Application()
{
    // Qt 6.4's Wayland platform can hang for good while it takes down its connection, its event
    // thread and the main thread each waiting for the other: the window is gone by now, and
    // the connection ends with the process.
    if (onWayland())
        (void)app_.release();
}

int Application::run() { return QApplication::exec(); }

bool Application::onWayland()
{
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

void Application::end() { QCoreApplication::exit(0); }
