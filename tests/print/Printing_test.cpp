// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/output/Printer.h"
#include "print/PdfName.h"
#include "print/PrintFixture.h"
#include "print/PrintWithName.h"

namespace {

// Runs Command6_Click against scripted dialogs and a printer that only records jobs, then checks
// the label, the messages, the jobs and the canvas. A test first sets any outcome it needs, then
// calls print, which hands the name to the text dialog and runs the click handler. The fakes'
// records add up over the prints of one test, while Google Test builds a new fixture for the next.
// The default printer succeeds unless told otherwise; NoPrinter leads on to the save dialog and
// saveAsPdf.
class PrintWithName : public PrintTest {
protected:
    void print(const std::string& name)
    {
        dialogs.answer = name;
        Command6_Click(f, dialogs, printer);
    }

    FakePrinter printer;
};

TEST_F(PrintWithName, AsksForTheNameUnderTheTitleWithAThreeLinePrompt)
{
    print("");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "印刷");
    // Two carriage returns in a row leave the middle line empty, which makes three lines.
    EXPECT_EQ(dialogs.asked[0].text,
              "名前を入力してください。\r\r名前を入力しないと印刷できません。");
}

TEST_F(PrintWithName, NoNameChangesNothing)
{
    print("先生");
    // Taken after the first print, so the comparison covers the empty answer alone.
    const std::vector<Rgb> before = canvasPixels();
    print("");  // the dialog gives empty text for an empty field and for a cancel alike
    EXPECT_EQ(f.Label7.caption(), "名前：先生");
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(dialogs.told.empty());
    EXPECT_TRUE(dialogs.savesOffered.empty());
    EXPECT_EQ(canvasPixels(), before);
}

// Whatever is typed prints and stands in the label as typed: nothing trimmed, no markup read.
TEST_F(PrintWithName, PrintsAnyNameAsTyped)
{
    const std::vector<std::string> names = {
        " ",
        "  山田　花子 ",
        "<b>x</b>",
        "<img src=x>",
        "&amp; 100%",
        std::string(600, 'W'),
        "佐藤😀🎉",
        "שלום עולם",
        "مرحبا 12",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Without this the second name would find two jobs.
        printer.jobs.clear();
        print(name);
        EXPECT_EQ(f.Label7.caption(), "名前：" + name);
        ASSERT_EQ(printer.jobs.size(), 1u);
        EXPECT_EQ(printer.jobs[0].nameLabel, "名前：" + name);
        EXPECT_TRUE(printer.jobs[0].path.empty());
        EXPECT_TRUE(dialogs.told.empty());
    }
}

TEST_F(PrintWithName, ALaterNameReplacesTheEarlierOne)
{
    print("一郎");
    print("二郎");
    EXPECT_EQ(f.Label7.caption(), "名前：二郎");
}

// Printing keeps no picture of the canvas: the next clear shows white, not the printed figure.
TEST_F(PrintWithName, LeavesNoGhostOfThePrintedFigure)
{
    // Copied because the drag changes s.px and s.py.
    const double oldPx = s.px, oldPy = s.py;
    // Were the square already blank, the check after the drag would prove nothing. kAllWhite is 51
    // x 51 = 2601, so one coloured pixel is enough.
    ASSERT_LT(whiteAround(oldPx, oldPy), kAllWhite) << "no wedge at P to print";
    print("花子");
    dragPAway();
    EXPECT_EQ(whiteAround(oldPx, oldPy), kAllWhite);
    EXPECT_LT(whiteAround(s.px, s.py), kAllWhite) << "the wedge did not follow P";
}

TEST_F(PrintWithName, AFailedPrintIsToldAndLosesNothing)
{
    printer.defaultPrinter = PrintOutcome::Failed;
    const std::vector<Rgb> before = canvasPixels();
    print("花子");
    expectFailureToldLosingNothing(before);
}

TEST_F(PrintWithName, WithoutAPrinterOffersAPdfNamedAfterThePupilAndTheDay)
{
    printer.defaultPrinter = PrintOutcome::NoPrinter;
    dialogs.savePath = "/somewhere/花子.pdf";
    print("花子");
    ASSERT_EQ(dialogs.savesOffered.size(), 1u);
    EXPECT_NE(dialogs.savesOffered[0].title.find("PDF"), std::string::npos);
    // A search from position 0 backwards matches only at the start, so the rest of the name is
    // left open.
    EXPECT_EQ(dialogs.savesOffered[0].text.rfind("花子_", 0), 0u);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].path, "/somewhere/花子.pdf");
    EXPECT_EQ(printer.jobs[0].nameLabel, "名前：花子");
    EXPECT_TRUE(dialogs.told.empty());
}

TEST_F(PrintWithName, CancellingTheSaveWritesNothing)
{
    printer.defaultPrinter = PrintOutcome::NoPrinter;
    // savePath is still empty, which stands for a cancel.
    print("花子");
    EXPECT_EQ(dialogs.savesOffered.size(), 1u);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(dialogs.told.empty());
}

TEST_F(PrintWithName, AFailedSaveIsTold)
{
    printer.defaultPrinter = PrintOutcome::NoPrinter;
    // The reason given here must come back as the middle line of the message.
    printer.pdfFile = {false, "保存する場所の空きが足りません。"};
    dialogs.savePath = "/somewhere/花子.pdf";
    print("花子");
    ASSERT_EQ(dialogs.told.size(), 1u);
    EXPECT_EQ(dialogs.told[0].title, "印刷");
    EXPECT_EQ(dialogs.told[0].text, "PDFファイルを保存できませんでした。\r"
                                    "保存する場所の空きが足りません。\r"
                                    "保存する場所を変えて、もう一度印刷してください。");
}

}  // namespace
