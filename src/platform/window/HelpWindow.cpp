// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/HelpWindow.h"

#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/Fonts.h"
#include "platform/window/Window.h"

namespace {

QWidget* openWindowTitled(QWidget& owner, const QString& title)
{
    for (QWidget* child : owner.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->windowTitle() == title)
            return child;
    }
    return nullptr;
}

QWidget* makeTextWindow(QWidget& owner, const TextWindowContent& content)
{
    auto* window = new QWidget(&owner, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QString::fromStdString(content.title));
    window->resize(content.width, content.height);
    auto* text = new QPlainTextEdit(QString::fromStdString(content.text), window);
    text->setReadOnly(true);
    text->setFont(qtFont(content.font));
    text->setAccessibleName(window->windowTitle());
    window->setFocusProxy(text);  // the keys scroll the text, and a screen reader reads it
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    return window;
}

}  // namespace

void showTextWindow(Window& owner, const TextWindowContent& content)
{
    QWidget& parent = owner.widget();
    QWidget* window = openWindowTitled(parent, QString::fromStdString(content.title));
    if (!window)
        window = makeTextWindow(parent, content);
    window->show();
    window->raise();
    window->activateWindow();
}
