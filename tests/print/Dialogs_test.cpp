// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/window/Dialogs.h"
#include "support/Fixture.h"
#include "support/WhenDialogOpens.h"

namespace {

// Gives the first label, in child order, that has text and is on screen, or an empty string if
// there is none. QLabel::isVisible() is false until the dialog itself is shown, so call this only
// from inside a whenDialogOpens callback.
std::string labelText(QWidget& dialog)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && label->isVisible())
            return label->text().toStdString();
    }
    return {};
}

// Stricter than looking for tags: a label left on Qt's default AutoText fails too, even if its
// text has no markup. Hidden and empty labels count as well, and a dialog without labels passes.
bool labelsArePlainText(QWidget& dialog)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->textFormat() != Qt::PlainText)
            return false;
    }
    return true;
}

class DialogBoxes : public WindowTest {
protected:
    WindowDialogs dialogs{f.window};
};

TEST_F(DialogBoxes, AskTextShowsTheTitleAndTheCarriageReturnsAsLineBreaks)
{
    std::string title, prompt;
    bool plain = false;
    // Set up before askText, which does not return until the dialog is answered. The callback runs
    // during that call and fills the locals it captures by reference, so they are read only
    // afterwards.
    const auto watch = whenDialogOpens([&](QWidget& dialog) {
        title = dialog.windowTitle().toStdString();
        prompt = labelText(dialog);
        plain = labelsArePlainText(dialog);
        QTest::keyClicks(dialog.findChild<QLineEdit*>(), "x");
        // Closes the dialog; without it askText would keep waiting.
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    dialogs.askText("印刷", "<b>一</b>\r\r二");
    EXPECT_EQ(title, "印刷");
    // Each carriage return becomes its own line break, so two give an empty line between, and the
    // tags stay as literal characters.
    EXPECT_EQ(prompt, "<b>一</b>\n\n二");
    EXPECT_TRUE(plain);
}

TEST_F(DialogBoxes, AskTextStartsEmptyAndGivesTheTextAsTypedOrNothingWhenCancelled)
{
    struct Case {
        const char* typed;
        Qt::Key key;
        std::string answer;
    };
    // Spaces at both ends and markup come back untouched. Accepting an empty field and cancelling
    // a filled one both give "", so a caller cannot tell them apart.
    const Case cases[] = {
        {"  花子 ", Qt::Key_Return, "  花子 "},
        {"<i>x</i>", Qt::Key_Return, "<i>x</i>"},
        {"", Qt::Key_Return, ""},
        {"花子", Qt::Key_Escape, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Stays like this if the callback never runs, so the check for an empty start cannot pass
        // without a dialog.
        std::string startedWith = "not asked";
        const auto watch = whenDialogOpens([&](QWidget& dialog) {
            auto* field = dialog.findChild<QLineEdit*>();
            startedWith = field->text().toStdString();
            field->insert(QString::fromUtf8(c.typed));
            QTest::keyClick(&dialog, c.key);
        });
        EXPECT_EQ(dialogs.askText("印刷", "?"), c.answer);
        EXPECT_EQ(startedWith, "");
    }
}

TEST_F(DialogBoxes, AskSavePathOffersTheSuggestedNameInTheHomeFolder)
{
    std::string title, offered;
    const auto watch = whenDialogOpens([&](QWidget& dialog) {
        title = dialog.windowTitle().toStdString();
        auto& files = static_cast<QFileDialog&>(dialog);
        // value(0) gives an empty string when nothing is selected, so that case fails the
        // comparison below instead of indexing out of range.
        offered = files.selectedFiles().value(0).toStdString();
        // QFileDialog's own accept() is protected; called through QDialog, where it is public and
        // virtual, it still runs the file dialog's override.
        static_cast<QDialog&>(files).accept();
    });
    const std::string chosen = dialogs.askSavePath("保存", "花子_2024-05-07.pdf");
    const std::string expected = QDir::home().filePath("花子_2024-05-07.pdf").toStdString();
    EXPECT_EQ(title, "保存");
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(chosen, expected);
}

TEST_F(DialogBoxes, AskSavePathTakesTheTypedPathAsTypedWithThePdfEnding)
{
    const QDir home = QDir::home();
    struct Case {
        QString typed;
        std::string chosen;
    };
    // A bare name lands in the home folder and gains ".pdf"; an ending in capitals counts as
    // present; "~" stands for home, and another ending is kept, so "x.txt" becomes "x.txt.pdf".
    const Case cases[] = {
        {QStringLiteral("花子"), home.filePath("花子.pdf").toStdString()},
        {home.filePath("花子.PDF"), home.filePath("花子.PDF").toStdString()},
        {QStringLiteral("~/x.txt"), home.filePath("x.txt.pdf").toStdString()},
    };
    for (const Case& c : cases) {
        const auto watch = whenDialogOpens([&](QWidget& dialog) {
            // "fileNameEdit" is the object name inside Qt's own widget-based file dialog; a native
            // one has no such child.
            auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
            field->setText(c.typed);
            QTest::keyClick(field, Qt::Key_Return);
        });
        EXPECT_EQ(dialogs.askSavePath("保存", "x.pdf"), c.chosen) << c.typed.toStdString();
    }
}

TEST_F(DialogBoxes, AskSavePathGivesNothingWhenCancelled)
{
    const auto watch =
        whenDialogOpens([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
    // Empty, not the suggested "x.pdf".
    EXPECT_EQ(dialogs.askSavePath("保存", "x.pdf"), "");
}

TEST_F(DialogBoxes, TellShowsAPlainWarning)
{
    std::string title, text;
    bool plain = false;
    const auto watch = whenDialogOpens([&](QWidget& dialog) {
        title = dialog.windowTitle().toStdString();
        auto& box = static_cast<QMessageBox&>(dialog);
        text = box.text().toStdString();
        // One flag for two conditions: literal text and the warning icon.
        plain = box.textFormat() == Qt::PlainText && box.icon() == QMessageBox::Warning;
        box.accept();
    });
    dialogs.tell("印刷", "一\r<b>二</b>");
    EXPECT_EQ(title, "印刷");
    EXPECT_EQ(text, "一\n<b>二</b>");
    EXPECT_TRUE(plain);
}

// The window's "印刷" button asks through the real dialog; cancelling it changes nothing.
TEST_F(DialogBoxes, PrintButtonAsksForTheName)
{
    std::string title;
    const auto watch = whenDialogOpens([&](QWidget& dialog) {
        title = dialog.windowTitle().toStdString();
        static_cast<QDialog&>(dialog).reject();
    });
    // The dialog opens and is rejected within this click, so the title is already filled on the
    // next line.
    f.Command6.click();
    EXPECT_EQ(title, "印刷");
    EXPECT_EQ(f.Label7.caption(), "");
}

}  // namespace
