// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SmallDisk.h"
#include "platform/output/Printer.h"
#include "print/PageImage.h"
#include "print/PdfFile.h"
#include "print/PrintFixture.h"
#include "print/PrintWithName.h"
#include "support/Speaking.h"

namespace {

// The machine's print system as a machine without a default printer has it.
struct WithoutDefaultPrinter final : PagePrinter {
    PrintSystem system{"enshukaku-test"};
    PrintOutcome printOnDefaultPrinter(const WindowPage&) override
    {
        return PrintOutcome::NoPrinter;
    }
    FileOutcome saveAsPdf(const WindowPage& page, const std::string& path) override
    {
        return system.saveAsPdf(page, path);
    }
};

class PrintedPage : public PrintTest {
protected:
    PdfFile saveAsPdf(const std::string& name, const std::string& file = "page.pdf")
    {
        dialogs.answer = name;
        dialogs.savePath = dir.filePath(QString::fromStdString(file)).toStdString();
        Command6_Click(f, dialogs, printer);
        return PdfFile(dialogs.savePath);
    }

    QTemporaryDir dir;
    WithoutDefaultPrinter printer;
};

TEST_F(PrintedPage, IsOneLandscapePageOfTheWindowAsOnScreen)
{
    const PdfFile pdf = saveAsPdf("花子");
    ASSERT_TRUE(dialogs.told.empty());
    EXPECT_EQ(pdf.pages(), 1);
    EXPECT_GT(pdf.width(), pdf.height());

    const PageImage page(pdf.image(100), f);
    const QRect window = page.window();
    const QSize sheet = page.sheet();
    // Fitted: as wide or as high as the page allows, margins aside; and centred.
    EXPECT_NEAR(double(window.width()) / window.height(), 1014.0 / 700.0, 0.01);
    EXPECT_GT(std::max(double(window.width()) / sheet.width(),
                       double(window.height()) / sheet.height()), 0.9);
    EXPECT_NEAR(window.left(), sheet.width() - 1 - window.right(), 2);
    EXPECT_NEAR(window.top(), sheet.height() - 1 - window.bottom(), 2);

    const QImage expected = screenOf(f, true);
    EXPECT_LT(meanDifference(page.windowAtScreenSize(), expected, expected.rect()), 5.0);
    // The measure tells pages apart: a blank page lies far from the window.
    QImage blank(expected.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_GT(meanDifference(blank, expected, expected.rect()), 12.0);
}

TEST_F(PrintedPage, ShowsTheNameInBlackWhereTheScreenKeepsItWhite)
{
    const PdfFile pdf = saveAsPdf("花子");
    const std::string text = pdf.text();
    EXPECT_NE(text.find("名前：花子"), std::string::npos);
    EXPECT_EQ(text.find("名前：花子"), text.rfind("名前：花子")) << "the name is on the page twice";
    const QRect label = inWindow(f, f.Label7);
    EXPECT_TRUE(PageImage(pdf.image(150), f).inkedAsOn(screenOf(f, true), label));
    EXPECT_EQ(PageImage::darkPixels(screenOf(f), label), 0);
}

// Every letter of the figure on the canvas can be read on the page, as on the screen.
TEST_F(PrintedPage, ShowsTheLettersOfTheFigure)
{
    const PageImage page(saveAsPdf("花子").image(150), f);
    const QImage screen = screenOf(f);
    int letters = 0;
    for (LabelOverlay* letter : f.Label2) {
        const QRect box = inWindow(f, *letter);
        if (!letter->visible() || PageImage::darkPixels(screen, box) == 0)
            continue;
        SCOPED_TRACE(letter->caption());
        ++letters;
        EXPECT_TRUE(page.inkedAsOn(screen, box));
    }
    EXPECT_GE(letters, 4);  // Ｐ, Ａ, Ｂ and O stand on the canvas
}

TEST_F(PrintedPage, KeepsItsTextAndHasTheCanvasAsItsOnlyImage)
{
    showReadouts();
    int file = 0;
    for (const std::string name : {"花子", "Hanako Tanaka"}) {
        SCOPED_TRACE(name);
        const PdfFile pdf = saveAsPdf(name, "page" + std::to_string(++file) + ".pdf");
        expectTextAndTheCanvasAsTheOnlyImage(pdf, name);
    }
}

class PrintedPageInEnglish : private InEnglish, public PrintedPage {};

TEST_F(PrintedPageInEnglish, ShowsTheNameAndTheCaptionsInEnglish)
{
    const std::string text = saveAsPdf("Ann").text();
    for (const char* shown : {"Name: Ann", "Reset", "Print", "Line", "Memo", "Grid", "Point P",
                              "∠APB", "Arc AB", "Trace", "Erase", "Guide", "Keep all", "Quit"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " is not on the page:\n" << text;
    EXPECT_EQ(text.find("名前"), std::string::npos) << text;
}

// The page writes names as plain text: markup and entities stay as typed.
TEST_F(PrintedPage, ShowsOddNamesLiterally)
{
    const std::vector<std::string> names = {"<b>x</b>", "<img src=x>", "&amp;", "&lt;i&gt;"};
    int file = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const PdfFile pdf = saveAsPdf(name, "odd" + std::to_string(++file) + ".pdf");
        EXPECT_NE(pdf.text().find("名前：" + name), std::string::npos);
    }
}

TEST_F(PrintedPage, AFileThatCannotBeWrittenIsToldAndLosesNothing)
{
    const std::vector<Rgb> before = canvasPixels();
    saveAsPdf("花子", "no such folder/page.pdf");
    ASSERT_EQ(dialogs.told.size(), 1u);
    EXPECT_NE(dialogs.told[0].text.find("保存できませんでした"), std::string::npos);
    EXPECT_EQ(canvasPixels(), before);
    EXPECT_EQ(f.Label7.caption(), "名前：花子");
}

// A disk with too little room for the page, from none at all to most of it: the user hears
// that it is full, no file or part of one stays behind and the canvas keeps its figure.
TEST_F(PrintedPage, ANearlyFullDiskIsToldAndLeavesNoFile)
{
    for (const std::uintmax_t free : {0, 8 * 1024, 16 * 1024}) {
        SCOPED_TRACE(free);
        SmallDisk disk("64k");
        if (!disk.mounted())
            GTEST_SKIP() << "a small disk needs the right to mount one";
        disk.fillLeaving(free);
        dialogs.told.clear();
        const std::vector<Rgb> before = canvasPixels();
        dialogs.answer = "花子";
        dialogs.savePath = disk.file("page.pdf");
        Command6_Click(f, dialogs, printer);
        ASSERT_EQ(dialogs.told.size(), 1u);
        EXPECT_NE(dialogs.told[0].text.find("PDFファイルを保存できませんでした"), std::string::npos);
        EXPECT_NE(dialogs.told[0].text.find("空きが足りません"), std::string::npos);
        EXPECT_TRUE(disk.files().empty());
        EXPECT_EQ(canvasPixels(), before);
    }
}

}  // namespace
