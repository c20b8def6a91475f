// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QWindow>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Help.h"
#include "app/Keys.h"
#include "desktop/ShownWindow.h"
#include "platform/Version.h"
#include "platform/window/Shortcuts.h"
#include "support/WhenDialogOpens.h"

namespace {

// Types keys into real windows and checks what the shortcuts set off. OneShortcut tries the
// mechanism on a small window that counts presses, ShortcutKeys checks how the keys are written,
// and WindowKeys drives the program's own window, its help, clipboard, dialogs and quitting. A key
// that opens a modal dialog does not return until that dialog closes, so those tests first
// register a callback with whenDialogOpens, which looks at the dialog and ends it from inside.
// Help windows are found by their title and closed after each WindowKeys test, so none is counted
// in the next.
void typeKey(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&target, key, modifiers);
}

// Hidden windows are left out, so a help window that is closed but not yet deleted does not count.
std::vector<QWidget*> windowsTitled(const QString& title)
{
    std::vector<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == title)
            found.push_back(widget);
    }
    return found;
}

// A window of a few controls with one shortcut that counts its presses.
class OneShortcut : public ::testing::Test {
protected:
    // The window is only asked to become active here. Each test waits for that itself, because a
    // gtest ASSERT cannot be used in a constructor.
    OneShortcut()
        : button(window.addButton({"押す", {10, 10, 80, 30}, {}, {}, {}})),
          box(window.addCheckBox({"箱", {10, 50, 80, 20}, {}, {}, {}})),
          option(window.addOption({"選ぶ", {10, 80, 80, 20}, {}, {}, {}}))
    {
        onShortcut(window, Shortcut::Copy, [this] { ++presses; });
        window.show();
        window.widget().activateWindow();
    }

    // Must stay above the three references: members are initialised in the order they are
    // declared, and the controls come from this window.
    Window window{300, 200, 0xC0FFC0};
    Button& button;
    CheckBox& box;
    OptionButton& option;
    int presses = 0;
};

TEST_F(OneShortcut, WorksWhicheverControlHasTheFocus)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.widget()));
    for (Control* control : std::vector<Control*>{&button, &box, &option}) {
        control->widget().setFocus();
        // Counted anew for each control, so that a press handled twice, or missed, is blamed on
        // the control that had the focus.
        const int before = presses;
        typeKey(control->widget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(presses, before + 1) << control->caption();
    }
    // Neither the bare letter nor Ctrl+Shift+C may count, so the total stays at the three presses
    // of the loop.
    typeKey(button.widget(), Qt::Key_C);
    typeKey(button.widget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(presses, 3);
}

TEST_F(OneShortcut, DoesNothingWhileADialogIsOpen)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.widget()));
    // Registered before exec(), which blocks until the callback accepts the dialog.
    const auto watch = whenDialogOpens([&](QWidget& dialog) {
        // One press goes to the control under the dialog and one to the dialog itself, whose
        // parent is the window; neither may reach the shortcut.
        typeKey(button.widget(), Qt::Key_C, Qt::ControlModifier);
        typeKey(dialog, Qt::Key_C, Qt::ControlModifier);
        static_cast<QMessageBox&>(dialog).accept();
    });
    QMessageBox box(QMessageBox::Warning, "図を保存", "…", QMessageBox::Ok, &window.widget());
    box.exec();
    EXPECT_EQ(presses, 0);
}

TEST(ShortcutKeys, ReadAsTheUserTypesThem)
{
    EXPECT_EQ(keysOf(Shortcut::Print), "Ctrl+P");
    EXPECT_EQ(keysOf(Shortcut::PrintChoosing), "Ctrl+Shift+P");
    EXPECT_EQ(keysOf(Shortcut::Quit), "Ctrl+Q");
    EXPECT_EQ(keysOf(Shortcut::Help), "F1");
    EXPECT_EQ(keysOf(Shortcut::Copy), "Ctrl+C");
    EXPECT_EQ(keysOf(Shortcut::Save), "Ctrl+S");
    EXPECT_EQ(keysOf(Shortcut::Undo), "Ctrl+Z");
    // Two key sequences for one action are joined by a comma and a space; the help is checked for
    // this same text.
    EXPECT_EQ(keysOf(Shortcut::Redo), "Ctrl+Shift+Z, Ctrl+Y");
}

// The program's own window with its shortcuts wired.
class WindowKeys : public ShownWindowTest {
protected:
    QWidget& focused() { return f.Check6.widget(); }

    void SetUp() override
    {
        // Shows and activates the window first, since a control gets the keyboard focus only in an
        // active window.
        ShownWindowTest::SetUp();
        focused().setFocus();
    }
    void TearDown() override
    {
        // The list is a copy, so closing a window does not disturb the loop.
        for (QWidget* help : windowsTitled("使い方"))
            help->close();
    }
};

TEST_F(WindowKeys, F1OpensOneHelpWindowBesideTheWindowAndEscClosesIt)
{
    typeKey(focused(), Qt::Key_F1);
    // The second press must not add another window; the size check below expects exactly one.
    typeKey(focused(), Qt::Key_F1);
    std::vector<QWidget*> help = windowsTitled("使い方");
    ASSERT_EQ(help.size(), 1u);
    EXPECT_FALSE(help[0]->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const auto* text = help[0]->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText().toStdString(), helpText(keyActions()));

    // The offscreen platform does not hand activation over between windows by itself.
    QApplication::setActiveWindow(help[0]);
    ASSERT_EQ(QApplication::focusWidget(), text);
    typeKey(*QApplication::focusWidget(), Qt::Key_Escape);
    // Gives the event loop a turn, so that anything the close has left pending is done before the
    // windows are looked up.
    QTest::qWait(0);
    EXPECT_TRUE(windowsTitled("使い方").empty());
}

// On a small screen the help, taller than the screen at its own size, is as high as the screen
// lets it and lies over the middle of the program's window, on the same screen.
TEST_F(WindowKeys, TheHelpOpensOverTheWindowWithinTheScreen)
{
    QScreen* laptop = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        laptop = screen->name() == QLatin1String("laptop") ? screen : laptop;
    ASSERT_NE(laptop, nullptr);
    windowWidget().move(laptop->geometry().topLeft());
    // Lets the move take effect, so that the window reports its new screen before F1 places the
    // help.
    QCoreApplication::processEvents();
    ASSERT_EQ(windowWidget().screen(), laptop);
    typeKey(focused(), Qt::Key_F1);
    QCoreApplication::processEvents();
    const std::vector<QWidget*> help = windowsTitled("使い方");
    ASSERT_EQ(help.size(), 1u);
    // The frame is measured with its title bar, and the room without any space the desktop
    // reserves.
    const QRect room = laptop->availableGeometry(), frame = help[0]->frameGeometry();
    EXPECT_TRUE(room.contains(frame)) << frame.y() << " " << frame.height();
    EXPECT_EQ(frame.height(), room.height());
    // Only the horizontal middle is compared, since the help fills the height of the screen; one
    // pixel is allowed for halving whole widths.
    EXPECT_NEAR(frame.center().x(), windowWidget().frameGeometry().center().x(), 1);
}

// Each part of the help begins with a heading in bold, larger than the text beneath it.
TEST_F(WindowKeys, TheHelpsHeadingsStandOutFromItsText)
{
    const std::vector<std::string> headings = {
        "円周角の定理", "点を動かす", "チェックボックスで図を組み立てる", "ボタン",
        "キーボード", "元に戻す・やり直す", "キーボードで図を動かす",
        "このプログラムについて"};
    typeKey(focused(), Qt::Key_F1);
    const std::vector<QWidget*> help = windowsTitled("使い方");
    ASSERT_EQ(help.size(), 1u);
    const auto* text = help[0]->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    const QFont body = text->font();
    std::vector<std::string> bold;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty())
            continue;
        // A block is one paragraph, and its pieces are runs of text that share a format.
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            // What the piece's format leaves unset it has from the text's font.
            const QTextCharFormat format = piece.fragment().charFormat();
            const bool isBold = format.hasProperty(QTextFormat::FontWeight)
                ? format.fontWeight() >= QFont::Bold
                : body.bold();
            const qreal size = format.hasProperty(QTextFormat::FontPointSize)
                ? format.fontPointSize()
                : body.pointSizeF();
            // With a body of 10 points, a heading must be bold and above 11. Bold text at body
            // size, or large text that is not bold, fails the check below.
            const bool heading = isBold && size > body.pointSizeF() * 1.1;
            EXPECT_TRUE(heading || (!isBold && size == body.pointSizeF()))
                << block.text().toStdString();
            // Only the first piece adds the block, so a heading made of several pieces is listed
            // once.
            if (heading && piece == block.begin())
                bold.push_back(block.text().toStdString());
        }
    }
    EXPECT_EQ(bold, headings);
}

TEST_F(WindowKeys, HelpTellsEveryShortcutTheDragsTheBoxesTheVersionAndTheLicence)
{
    const std::string text = helpText(keyActions());
    for (const KeyAction& action : keyActions())
        EXPECT_NE(text.find(keysOf(action.shortcut) + "：" + action.does), std::string::npos)
            << keysOf(action.shortcut);
    for (const char* part : {"点Ｐ、Ａ、Ｂ", "ハンドル", "∠ＡＰＢ", "∠ＡＯＢ", "中心角", "円周角",
                             "弧ＡＢ", "補助線", "nonClear", "GPL-3.0-or-later"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_NE(text.find(std::string("バージョン ") + programVersion()), std::string::npos);
}

// The sentence of the help that holds `about`, from its start to its full stop.
std::string sentenceAbout(const std::string& text, const std::string& about)
{
    // Takes the first place where the words occur; without one the result is empty, which the
    // caller asserts against.
    const std::size_t at = text.find(about);
    if (at == std::string::npos)
        return {};
    std::size_t start = 0;
    for (const std::string mark : {"・", "。", "\n"}) {
        // The nearest mark before the words wins, and its size in bytes is skipped. In UTF-8,
        // looking for 三 in 一。二三。 finds it at byte 9 and the stop before it at 3, so the sentence
        // starts at 6 and is 二三.
        const std::size_t found = text.rfind(mark, at);
        if (found != std::string::npos)
            start = std::max(start, found + mark.size());
    }
    // If no full stop follows, find() gives npos and the length is cut to the end of the text.
    return text.substr(start, text.find("。", at) - start);
}

TEST_F(WindowKeys, HelpTellsWhatWipesTheMemoAndWhyTheColoursChangeWhenPLiesOnTheArc)
{
    struct Case {
        const char* about;
        std::vector<const char*> names;
    };
    const Case cases[] = {
        {"メモは、", {"点を動かした", "nonClear", "弧ＡＢ", "∠ＡＰＢ", "∠ＡＯＢ", "初期画面", "消え"}},
        {"弧ＡＢの上", {"点Ｐ", "反対側の弧", "360度", "灰色", "黒"}},
    };
    const std::string text = helpText(keyActions());
    // All the names must stand in the one sentence found, not just somewhere in the help.
    for (const Case& c : cases) {
        const std::string sentence = sentenceAbout(text, c.about);
        ASSERT_FALSE(sentence.empty()) << c.about;
        for (const char* name : c.names)
            EXPECT_NE(sentence.find(name), std::string::npos) << sentence << " / " << name;
    }
}

TEST_F(WindowKeys, CtrlCCopiesTheFigure)
{
    // Emptied first, so that an image left from before cannot pass for this copy.
    QGuiApplication::clipboard()->clear();
    typeKey(focused(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(1748, 1252));
}

TEST_F(WindowKeys, CtrlPAsksForTheNameAsPrintingDoesAndNoKeyWorksMeanwhile)
{
    QString title;
    const auto watch = whenDialogOpens([&](QWidget& dialog) {
        title = dialog.windowTitle();
        // Sent to the control under the open dialog: F1 must open no help there, as checked after
        // the dialog is gone.
        typeKey(focused(), Qt::Key_F1);
        typeKey(focused(), Qt::Key_S, Qt::ControlModifier);
        // Cancelling must leave the name's label empty, which the last expectation reads.
        static_cast<QDialog&>(dialog).reject();
    });
    typeKey(focused(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(title, "印刷");
    EXPECT_TRUE(windowsTitled("使い方").empty());
    EXPECT_EQ(f.Label7.caption(), "");
}

TEST_F(WindowKeys, CtrlShiftPShowsThePrintPreviewAfterTheName)
{
    std::vector<QString> titles;
    // Declared outside the callback because the timer's handler still uses it after the callback
    // has returned.
    QTimer* poll = nullptr;
    const auto watch = whenDialogOpens([&](QWidget& dialog) {
        titles.push_back(dialog.windowTitle());
        dialog.findChild<QLineEdit*>()->setText("花子");
        // The preview opens once the name dialog has closed.
        poll = new QTimer(&f.window.widget());
        QObject::connect(poll, &QTimer::timeout, [&] {
            QWidget* preview = QApplication::activeModalWidget();
            // Until the name dialog gives way to the preview, a tick finds that dialog or none at
            // all and leaves the work to the next one.
            if (!preview || preview == &dialog)
                return;
            // Stopped before the preview is closed, so that its title is recorded only once.
            poll->stop();
            titles.push_back(preview->windowTitle());
            static_cast<QDialog*>(preview)->reject();
        });
        // Already ticking when the preview opens, since that blocks the key press below until the
        // handler rejects it.
        poll->start(10);
        static_cast<QDialog&>(dialog).accept();
    });
    typeKey(focused(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(titles, (std::vector<QString>{"印刷", "印刷プレビュー"}));
    // The name stays in the label although the preview was rejected.
    EXPECT_EQ(f.Label7.caption(), "名前：花子");
}

TEST_F(WindowKeys, CtrlSOpensTheSaveDialog)
{
    QString title;
    const auto watch = whenDialogOpens([&](QWidget& dialog) {
        title = dialog.windowTitle();
        static_cast<QDialog&>(dialog).reject();
    });
    typeKey(focused(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(title, "図を保存");
}

// The program's own event loop, as main() runs it: it ends, and leaves no dialog ending
// at once after it.
TEST_F(WindowKeys, CtrlQEndsTheProgramsEventLoopWithStatusZero)
{
    // Queued before exec(), which blocks; the key is typed once the loop is running.
    QTimer::singleShot(0, [&] { typeKey(focused(), Qt::Key_Q, Qt::ControlModifier); });
    // The safeguard goes with the window: left running, it would end a later test's dialog.
    QTimer::singleShot(5000, &windowWidget(), [] { QCoreApplication::exit(1); });
    // The safeguard ends the loop with 1, so a shortcut that does not quit fails here after five
    // seconds instead of hanging.
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
