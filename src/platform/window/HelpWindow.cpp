// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/HelpWindow.h"

#include <QEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/Fonts.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLayout.h"

namespace {

QWidget* openWindowTitled(QWidget& owner, const QString& title)
{
    for (QWidget* child : owner.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->windowTitle() == title)
            return child;
    }
    return nullptr;
}

QMargins frameOf(const QWidget& window)
{
    const QRect inside = window.geometry(), frame = window.frameGeometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

// Keeps a window over the middle of its owner within the owner's screen, and places it again
// once the window manager has put its frame round it.
class OverOwner : public QObject {
public:
    OverOwner(QWidget& window, QSize wanted) : QObject(&window), window_(window), wanted_(wanted)
    {
        window.installEventFilter(this);
    }

    void place()
    {
        const QWidget& owner = *window_.parentWidget();
        const QScreen* screen = owner.screen();
        if (!screen)
            return;
        placedWith_ = frameOf(window_);
        const QRect inside = placedOver(wanted_, placedWith_, owner.frameGeometry(),
                                        screen->availableGeometry());
        window_.resize(inside.size());
        // A move places the frame, which the window manager then puts where it is asked to:
        // the window moves inside it, and so tells that its frame has come.
        window_.move(inside.topLeft() - QPoint(placedWith_.left(), placedWith_.top()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && (event->type() == QEvent::Move || event->type() == QEvent::Show)
            && window_.isVisible() && frameOf(window_) != placedWith_)
            place();
        return false;
    }

private:
    QWidget& window_;
    QSize wanted_;
    QMargins placedWith_;
};

// The headings, found in their order among the text's lines, in bold and a quarter larger.
void markHeadings(QPlainTextEdit& text, const std::vector<std::string>& headings)
{
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setFontPointSize(text.font().pointSizeF() * 1.25);
    auto next = headings.begin();
    for (QTextBlock block = text.document()->begin(); block.isValid() && next != headings.end();
         block = block.next()) {
        if (block.text() != QString::fromStdString(*next))
            continue;
        QTextCursor line(block);
        line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        line.mergeCharFormat(heading);
        ++next;
    }
}

QWidget* makeTextWindow(QWidget& owner, const TextWindowContent& content)
{
    auto* window = new QWidget(&owner, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QString::fromStdString(content.title));
    auto* text = new QPlainTextEdit(QString::fromStdString(content.text), window);
    text->setReadOnly(true);
    text->setFont(qtFont(content.font));
    markHeadings(*text, content.headings);
    text->setAccessibleName(window->windowTitle());
    window->setFocusProxy(text);  // the keys scroll the text, and a screen reader reads it
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    (new OverOwner(*window, QSize(content.width, content.height)))->place();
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
