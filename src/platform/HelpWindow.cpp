// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpWindow.h"

#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/Fonts.h"
#include "platform/Window.h"

namespace {

// The title is what identifies a text window: two specs with the same title share one window.
QWidget* openWindowTitled(QWidget& owner, const QString& title)
{
    for (QWidget* child : owner.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->windowTitle() == title)
            return child;
    }
    return nullptr;
}

QWidget* makeTextWindow(QWidget& owner, const TextWindowSpec& spec)
{
    // The owner deletes the window if it is still open at the end; closing it deletes it sooner,
    // so openWindowTitled finds only those not yet closed and the next request builds a new one.
    auto* window = new QWidget(&owner, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QString::fromStdString(spec.title));
    window->resize(spec.width, spec.height);
    auto* text = new QPlainTextEdit(QString::fromStdString(spec.text), window);
    text->setReadOnly(true);
    text->setFont(qtFont(spec.font));
    text->setAccessibleName(window->windowTitle());
    window->setFocusProxy(text);  // the keys scroll the text, and a screen reader reads it
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    return window;
}

}  // namespace

void showTextWindow(Window& owner, const TextWindowSpec& spec)
{
    QWidget& parent = owner.widget();
    QWidget* window = openWindowTitled(parent, QString::fromStdString(spec.title));
    // A window found open keeps the text, font and size it was made with; the spec counts only for
    // a new one.
    if (!window)
        window = makeTextWindow(parent, spec);
    window->show();
    // Showing alone would leave a window that is already open behind others, so it is also raised
    // and given the focus.
    window->raise();
    window->activateWindow();
}
