// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Shortcuts.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "platform/window/Window.h"

namespace {

QKeySequence sequenceOf(Shortcut shortcut)
{
    switch (shortcut) {
    case Shortcut::Print:
        return QKeySequence(Qt::CTRL | Qt::Key_P);
    case Shortcut::PrintChoosing:
        return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    case Shortcut::Quit:
        return QKeySequence(Qt::CTRL | Qt::Key_Q);
    case Shortcut::Help:
        return QKeySequence(Qt::Key_F1);
    case Shortcut::Copy:
        return QKeySequence(Qt::CTRL | Qt::Key_C);
    case Shortcut::Save:
        break;
    }
    return QKeySequence(Qt::CTRL | Qt::Key_S);
}

}  // namespace

void onShortcut(Window& window, Shortcut shortcut, std::function<void()> handler)
{
    // The window's own shortcut, whichever of its controls has the focus. A dialog of the
    // program is modal and blocks the window behind it, its keys included; the help window
    // is a window of its own and keeps its keys to itself.
    auto* keys = new QShortcut(sequenceOf(shortcut), &window.widget());
    keys->setContext(Qt::WindowShortcut);
    keys->setAutoRepeat(false);
    QObject::connect(keys, &QShortcut::activated, std::move(handler));
}

std::string keysOf(Shortcut shortcut)
{
    return sequenceOf(shortcut).toString(QKeySequence::PortableText).toStdString();
}
