// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Shortcuts.h"

#include <QKeySequence>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

#include "platform/window/Window.h"

namespace {

QList<QKeySequence> sequencesOf(Shortcut shortcut)
{
    switch (shortcut) {
    case Shortcut::Print:
        return {QKeySequence(Qt::CTRL | Qt::Key_P)};
    case Shortcut::PrintChoosing:
        return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)};
    case Shortcut::Quit:
        return {QKeySequence(Qt::CTRL | Qt::Key_Q)};
    case Shortcut::Help:
        return {QKeySequence(Qt::Key_F1)};
    case Shortcut::Copy:
        return {QKeySequence(Qt::CTRL | Qt::Key_C)};
    case Shortcut::Save:
        return {QKeySequence(Qt::CTRL | Qt::Key_S)};
    case Shortcut::Undo:
        return {QKeySequence(Qt::CTRL | Qt::Key_Z)};
    case Shortcut::Redo:
        break;
    }
    return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
}

}  // namespace

void onShortcut(Window& window, Shortcut shortcut, std::function<void()> handler)
{
    // The window's own shortcut, whichever of its controls has the focus. A dialog of the
    // program is modal and blocks the window behind it, its keys included; the help window
    // is a window of its own and keeps its keys to itself.
    auto* keys = new QShortcut(&window.widget());
    keys->setKeys(sequencesOf(shortcut));
    keys->setContext(Qt::WindowShortcut);
    keys->setAutoRepeat(false);
    QObject::connect(keys, &QShortcut::activated, std::move(handler));
}

std::string keysOf(Shortcut shortcut)
{
    QStringList keys;
    for (const QKeySequence& sequence : sequencesOf(shortcut))
        keys << sequence.toString(QKeySequence::PortableText);
    return keys.join(QStringLiteral(", ")).toStdString();
}
