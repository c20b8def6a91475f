// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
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

// The save dialog with the home folder in a scratch folder of the test's own.
class FigureSaveDialogTest : public WindowTest {
protected:
    FigureSaveDialogTest() : home_(qgetenv("HOME")) { qputenv("HOME", home.path().toUtf8()); }
    ~FigureSaveDialogTest() override { qputenv("HOME", home_); }

    std::string inHome(const char* name) const
    {
        return home.filePath(QString::fromUtf8(name)).toStdString();
    }

    // Types `name` with the file type `filter` chosen and presses Enter.
    static void typeAndSave(QWidget& dialog, const QString& filter, const char* name)
    {
        auto& files = static_cast<QFileDialog&>(dialog);
        files.selectNameFilter(filter);
        QLineEdit* field = dialog.findChild<QLineEdit*>("fileNameEdit");
        field->setText(QString::fromUtf8(name));
        QTest::keyClick(field, Qt::Key_Return);
    }

    std::optional<FigurePath> ask()
    {
        return dialogs.askFigurePath("図を保存", "円周角_2026-12-22.png");
    }

    QTemporaryDir home;
    WindowFigureSaveDialog dialogs{f.window};

private:
    QByteArray home_;
};

const QString kPng = QStringLiteral("PNG 画像 (*.png)");
const QString kSvg = QStringLiteral("SVG 図形 (*.svg)");
const QString kPdf = QStringLiteral("PDF 文書 (*.pdf)");

TEST_F(FigureSaveDialogTest, IsTheToolkitsOwnDialogInJapaneseOfferingTheNameInTheHomeFolder)
{
    QString title, directory, name, saveButton;
    QStringList filters;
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

}  // namespace
