// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/output/FigureSaveDialog.h"
#include "support/Fixture.h"
#include "support/WhenDialogOpens.h"

namespace {

// Drives the file dialog through its real widgets and checks the path and format that come back. A
// test first hands whenDialogOpens a callback, then calls ask(), which opens the dialog; the
// callback types, answers or cancels, and ask() gives its result afterwards. Locals captured by
// reference carry what the callback saw to the checks after ask(). These three filter texts serve
// both to pick a file type and to check the list offered, so they must match the dialog's letter
// for letter.
const QString kPng = QStringLiteral("PNG 画像 (*.png)");
const QString kSvg = QStringLiteral("SVG 図形 (*.svg)");
const QString kPdf = QStringLiteral("PDF 文書 (*.pdf)");

// The save dialog with the home folder in a scratch folder of the test's own.
class FigureSaveDialogTest : public WindowTest {
protected:
    // The old value is read in the initialiser list, before the body overwrites it, and `home`
    // already exists when the body asks for its path. The base class is built earlier still, with
    // the old HOME in place.
    FigureSaveDialogTest() : home_(qgetenv("HOME")) { qputenv("HOME", home.path().toUtf8()); }
    // The body runs before the members are destroyed, so HOME points back to its old place before
    // the scratch folder goes.
    ~FigureSaveDialogTest() override { qputenv("HOME", home_); }

    // Joins the text without tidying it, so a ".." in the name stays, and the file need not exist.
    // The name must be relative: QTemporaryDir gives an empty string for an absolute one.
    std::string inHome(const char* name) const
    {
        return home.filePath(QString::fromUtf8(name)).toStdString();
    }

    // Types `name` with the file type `filter` chosen and presses Enter.
    static void typeAndSave(QWidget& dialog, const QString& filter, const char* name)
    {
        auto& files = static_cast<QFileDialog&>(dialog);
        // The filter comes before the name, because Qt's dialog can rewrite the ending of a name
        // already in the field when the filter changes.
        files.selectNameFilter(filter);
        // This is the object name Qt's own dialog gives its line edit; without that widget
        // findChild would give null.
        QLineEdit* field = dialog.findChild<QLineEdit*>("fileNameEdit");
        field->setText(QString::fromUtf8(name));
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Types `name`, presses Enter, and answers the message box that comes up over the dialog
    // with `answer`; then gives the message, or nothing when none came, and cancels the
    // dialog if it is still open.
    static void typeAndAnswer(QWidget& files, const char* name, QMessageBox::StandardButton answer,
                              std::optional<QString>& message)
    {
        // Posted, not called at once, so that the poll is already running when Enter brings up the
        // box. The lambda keeps only the pointer, so the text of `name` must outlive this call,
        // and so must `message`.
        QTimer::singleShot(0, &files, [&files, name] { typeAndSave(files, kPng, name); });
        QTimer* poll = new QTimer(&files);
        QObject::connect(poll, &QTimer::timeout, [&, poll, answer] {
            // Until the box comes up the active modal widget is something else, such as the file
            // dialog; the cast then gives null and the next tick looks again.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                poll->stop();
                message = box->text();
                // The box must have the button `answer`, since button() gives null for one it
                // lacks.
                box->button(answer)->click();
            }
        });
        poll->start(10);
        // Lets ask() return even when no box came or the dialog stayed open. With `files` as its
        // context, the timer is dropped if the dialog is destroyed first.
        QTimer::singleShot(1000, &files, [&files] {
            if (files.isVisible())
                static_cast<QFileDialog&>(files).reject();
        });
    }

    std::optional<FigurePath> ask()
    {
        return dialogs.askFigurePath("図を保存", "円周角_2026-12-22.png");
    }

    QTemporaryDir home;
    WindowFigureSaveDialog dialogs{f.window};

private:
    // The HOME from before the test, not to be mixed up with `home`, the scratch folder.
    QByteArray home_;
};

TEST_F(FigureSaveDialogTest, IsTheToolkitsOwnDialogInJapaneseOfferingTheNameInTheHomeFolder)
{
    QString title, directory, name, saveButton;
    QStringList filters;
    // Starts as true so that the check below fails if the callback never ran.
    bool native = true;
    const auto watch = whenDialogOpens([&](QWidget& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        title = files.windowTitle();
        directory = files.directory().absolutePath();
        name = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
        filters = files.nameFilters();
        native = !files.testOption(QFileDialog::DontUseNativeDialog);
        saveButton = files.labelText(QFileDialog::Accept);
        files.reject();
    });
    EXPECT_FALSE(ask());
    EXPECT_EQ(title, "図を保存");
    EXPECT_EQ(directory, QDir(home.path()).absolutePath());
    EXPECT_EQ(name, "円周角_2026-12-22.png");
    EXPECT_EQ(filters, (QStringList{kPng, kSvg, kPdf}));
    EXPECT_FALSE(native);
    EXPECT_EQ(saveButton, "保存");
}

TEST_F(FigureSaveDialogTest, GivesTheFileWithTheEndingItsFormatGivesIt)
{
    struct Case {
        QString filter;
        const char* typed;
        const char* file;
        FigureFormat format;
    };
    const Case cases[] = {
        {kPng, "円周角_2026-12-22.png", "円周角_2026-12-22.png", FigureFormat::Png},
        {kSvg, "図", "図.svg", FigureFormat::Svg},
        {kPng, "図.pdf", "図.pdf", FigureFormat::Pdf},
        {kPdf, "図.txt", "図.txt.pdf", FigureFormat::Pdf},
    };
    for (const Case& c : cases) {
        const auto watch = whenDialogOpens([&](QWidget& d) { typeAndSave(d, c.filter, c.typed); });
        const std::optional<FigurePath> chosen = ask();
        ASSERT_TRUE(chosen) << c.typed;
        EXPECT_EQ(chosen->path, inHome(c.file));
        EXPECT_EQ(chosen->format, c.format) << c.typed;
    }
}

TEST_F(FigureSaveDialogTest, AsksBeforeReplacingAFileTheEndingMakesOfTheName)
{
    // The file exists under the completed name only; 図 alone is free, so the question has to come
    // from the name with .svg added.
    QFile existing(QString::fromStdString(inHome("図.svg")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QString question;
    bool stillOpen = false;
    const auto watch = whenDialogOpens([&](QWidget& files) {
        // The question is a dialog over the file dialog; it is answered "いいえ".
        QTimer::singleShot(0, &files, [&] { typeAndSave(files, kSvg, "図"); });
        QTimer* poll = new QTimer(&files);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll->stop();
            question = box->text();
            box->button(QMessageBox::No)->click();
            // Looks one turn of the event loop later, once the click has been dealt with, so that
            // a dialog closed by the answer would be seen as closed.
            QTimer::singleShot(0, &files, [&] {
                stillOpen = files.isVisible();
                static_cast<QFileDialog&>(files).reject();
            });
        });
        poll->start(10);
    });
    EXPECT_FALSE(ask());
    EXPECT_TRUE(question.contains("図.svg")) << question.toStdString();
    EXPECT_TRUE(stillOpen);
}

TEST_F(FigureSaveDialogTest, TakesTheTypedPathAsTypedWhateverTheFoldersAreNamed)
{
    // These folders must exist, or the dialog would complain of a missing folder instead of giving
    // the path.
    for (const char* folder : {"a\"b", "zz", "sub", "空 白"})
        ASSERT_TRUE(QDir(home.path()).mkpath(QString::fromUtf8(folder))) << folder;
    struct Case {
        std::string typed;
        std::string file;
    };
    const std::string absolute = inHome("sub") + "/図.svg";
    // Quotes and spaces stay part of the name, "~/" becomes the home folder, and zz/.. is kept,
    // not shortened. The absolute path keeps its .svg although PNG is chosen.
    const Case cases[] = {
        {"a\"b/図", inHome("a\"b/図.png")},
        {"\"図\"", inHome("\"図\".png")},
        {"空 白/図", inHome("空 白/図.png")},
        {"~/図", inHome("図.png")},
        {absolute, absolute},
        {inHome("zz") + "/../図", inHome("zz") + "/../図.png"},
    };
    for (const Case& c : cases) {
        const auto watch =
            whenDialogOpens([&](QWidget& d) { typeAndSave(d, kPng, c.typed.c_str()); });
        const std::optional<FigurePath> chosen = ask();
        ASSERT_TRUE(chosen) << c.typed;
        EXPECT_EQ(chosen->path, c.file) << c.typed;
    }
}

// A folder of the same name in the home folder is not taken for the missing one.
TEST_F(FigureSaveDialogTest, TellsAMissingFolderByThePathAsTypedAndStaysOpen)
{
    // The process number makes a name at the root that is unlikely to exist, such as /zz-123;
    // without its slash the same name, zz-123, is then made in the home folder.
    const std::string missing = "/zz-" + std::to_string(QCoreApplication::applicationPid());
    ASSERT_FALSE(QFileInfo::exists(QString::fromStdString(missing)));
    ASSERT_TRUE(QDir(home.path()).mkpath(QString::fromStdString(missing.substr(1))));
    std::optional<QString> message;
    bool stillOpen = false;
    const std::string typed = missing + "/x.png";
    const auto watch = whenDialogOpens([&](QWidget& files) {
        typeAndAnswer(files, typed.c_str(), QMessageBox::Ok, message);
        // Half a second leaves time to answer the message, yet comes before typeAndAnswer cancels
        // the dialog at 1000 ms.
        QTimer::singleShot(500, &files, [&] { stillOpen = files.isVisible(); });
    });
    EXPECT_FALSE(ask());
    ASSERT_TRUE(message);
    const std::string told = "フォルダー「" + missing + "」が見つかりません";
    EXPECT_TRUE(message->startsWith(QString::fromStdString(told))) << message->toStdString();
    EXPECT_TRUE(stillOpen);
}

// The longest name a file system takes is 255 bytes: 255 letters of the alphabet, 85 of kana.
TEST_F(FigureSaveDialogTest, SaysInWordsThatANameIsTooLongAndSavesNoSuchName)
{
    struct Case {
        std::string typed;
        bool tooLong;
    };
    // 90 characters of three bytes each are 270 bytes, so a limit counted in characters would
    // wrongly let this name pass.
    std::string kana;
    for (int i = 0; i < 90; ++i)
        kana += "図";
    const Case cases[] = {
        {std::string(300, 'a'), true},
        {std::string(252, 'a'), true},  // with ".png", 256 bytes
        {std::string(251, 'a'), false},
        {kana, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.size());
        bool saidSo = false;
        QString said;
        const auto watch = whenDialogOpens([&](QWidget& files) {
            typeAndSave(files, kPng, c.typed.c_str());
            // An accepted name closes the dialog, which leaves `saidSo` false and `said` empty.
            // The loop at the end then checks that none of the words was shown.
            if (!files.isVisible())
                return;
            const auto* limit = files.findChild<QLabel*>("nameLimit");
            saidSo = limit && limit->isVisible();
            said = limit ? limit->text() : QString();
            static_cast<QFileDialog&>(files).reject();
        });
        const std::optional<FigurePath> chosen = ask();
        EXPECT_EQ(chosen.has_value(), !c.tooLong);
        EXPECT_EQ(saidSo, c.tooLong);
        for (const char* words : {"長すぎます", "「.png」", "255"})
            EXPECT_EQ(said.contains(QString::fromUtf8(words)), c.tooLong) << said.toStdString();
    }
}

}  // namespace
