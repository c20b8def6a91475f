// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

#include "app/Help.h"
#include "app/Keys.h"
#include "figure/Description.h"
#include "platform/Version.h"
#include "print/FigureOut.h"
#include "print/PrintFixture.h"
#include "print/PrintWithName.h"
#include "support/Speaking.h"

namespace {

// Kana, kanji and the full-width forms: what an English text has none of.
bool japanese(char32_t c)
{
    // The ranges run from the ideographic space to the end of katakana, then the common kanji,
    // then the full-width and half-width forms. The angle sign in "∠APB" is U+2220 and passes; a
    // full-width Ｐ, U+FF30, counts as Japanese.
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF)
        || (c >= 0xFF00 && c <= 0xFFEF);
}

::testing::AssertionResult english(const std::string& text)
{
    // Decoded to whole code points first, since the UTF-8 bytes of a kana would match none of the
    // ranges.
    for (const char32_t c : QString::fromStdString(text).toUcs4()) {
        if (japanese(c))
            return ::testing::AssertionFailure() << "Japanese in \"" << text << "\"";
    }
    // Empty text passes too, so a caller that needs some text has to check for it separately.
    return ::testing::AssertionSuccess();
}

// InEnglish stays the first base: bases are constructed in the order listed, so it is complete
// before WindowTest and its members are made, and is destroyed after them.
class EnglishWindow : private InEnglish, public WindowTest {};

TEST_F(EnglishWindow, EveryCaptionAndTheWindowsCaptionAreEnglish)
{
    const QWidget& window = f.window.widget();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Inscribed Angle Theorem    by Morvane"));
    // Buttons and labels are counted together, because the loops would pass just as well if they
    // found no controls at all.
    int captions = 0;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        EXPECT_TRUE(english(button->text().toStdString()));
        ++captions;
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        EXPECT_TRUE(english(label->text().toStdString()));
        ++captions;
    }
    EXPECT_GT(captions, 40);
    // The loops above only rule out Japanese; these pairs pin the exact wording.
    const std::pair<const Control*, const char*> named[] = {
        {&f.Command1, "Reset"},   {&f.Command6, "Print"},     {&f.Command5, "Line"},
        {&f.Command3, "Memo"},    {&f.Command4, "Grid"},      {&f.Command2, "Quit"},
        {&f.Check7, "∠APB"},      {&f.Check8, "∠AOB"},        {&f.Check5, "Arc AB"},
        {&f.Check6, "Point P"},   {&f.Check4, "Guide"},       {&f.Check3, "Keep all"},
    };
    for (const auto& [control, caption] : named)
        EXPECT_EQ(control->caption(), caption);
}

// The figure's notation stays as it is.
TEST_F(EnglishWindow, TheFiguresLettersStay)
{
    // Ｐ and Ａ are full-width and would fail english(), so they are compared exactly; O is a plain
    // ASCII letter.
    EXPECT_EQ(f.Label2(LetterP).caption(), "Ｐ");
    EXPECT_EQ(f.Label2(LetterA).caption(), "Ａ");
    EXPECT_EQ(f.Label2(LetterO).caption(), "O");
}

TEST_F(EnglishWindow, TheHelpIsEnglishAndNamesTheCaptionsAndKeys)
{
    const std::string text = helpText(keyActions());
    EXPECT_TRUE(english(text));
    EXPECT_EQ(helpTitle(), "Help");
    // The expected line goes through the same translation, so a description still in Japanese
    // could match here; english(text) above is what catches it.
    for (const KeyAction& action : keyActions())
        EXPECT_NE(text.find(keysOf(action.shortcut) + ": " + translated("Keys", action.does)),
                  std::string::npos)
            << action.does;
    for (const char* part : {"Reset", "Line", "Memo", "Grid", "Trace / Erase", "Print", "Quit",
                             "Point P", "∠APB", "∠AOB", "Arc AB", "Guide", "Keep all", "Size",
                             "GPL-3.0-or-later"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_NE(text.find(std::string("Version ") + programVersion()), std::string::npos);
}

TEST_F(EnglishWindow, TheCanvasAndTheReadoutsAreDescribedInEnglish)
{
    // Both are switched on before the description is taken, for the central angle looked for
    // below.
    f.Check8.setValue(1);
    f.Check2(CentralAngle).setValue(1);
    const std::string description = figureDescription(f);
    EXPECT_TRUE(english(description));
    // With a start position of 0, rfind can match only at the very beginning, so the text must
    // open with the radius.
    EXPECT_EQ(description.rfind("radius ", 0), 0u) << description;
    EXPECT_NE(description.find(", point A "), std::string::npos) << description;
    EXPECT_NE(description.find(", central angle "), std::string::npos) << description;
    EXPECT_EQ(readoutKind(InscribedAngle), "inscribed angle");
}

class EnglishPrinting : private InEnglish, public PrintTest {
protected:
    FakeDialogs dialogs;
    FakePrinter printer;
};

TEST_F(EnglishPrinting, ThePromptTheNameAndEveryMessageAreEnglish)
{
    dialogs.answer = "Ann";
    dialogs.savePath = "Ann.pdf";
    // With no printer the page goes to a PDF file, and that fails as well, so a single click
    // passes through the name prompt, the save dialog and the error message.
    printer.defaultPrinter = PrintOutcome::NoPrinter;
    // Translated here in the test body, when InEnglish is already in place; it comes back as the
    // middle line of the message expected below.
    printer.pdfFile = {false, translated("Saving", "保存する場所の空きが足りません。")};
    Command6_Click(f, dialogs, printer);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Print");
    EXPECT_EQ(dialogs.asked[0].text, "Type your name.\r\rThe page is printed only with a name.");
    EXPECT_EQ(f.Label7.caption(), "Name: Ann");
    ASSERT_EQ(dialogs.savesOffered.size(), 1u);
    EXPECT_TRUE(english(dialogs.savesOffered[0].title));
    ASSERT_EQ(dialogs.told.size(), 1u);
    EXPECT_EQ(dialogs.told[0].text, "The PDF file could not be saved.\r"
                                    "There is not enough free space where it is saved.\r"
                                    "Choose another place and print again.");

    // The messages pile up from click to click; without this the count below would be two.
    dialogs.told.clear();
    printer.defaultPrinter = PrintOutcome::Failed;
    Command6_Click(f, dialogs, printer);
    ASSERT_EQ(dialogs.told.size(), 1u);
    EXPECT_TRUE(english(dialogs.told[0].title + dialogs.told[0].text)) << dialogs.told[0].text;
}

TEST_F(EnglishPrinting, ASavedFigureIsOfferedAnEnglishNameAndAFailureToldInEnglish)
{
    // Month and day are padded to two digits: 1 and 5 become 01 and 05.
    EXPECT_EQ(figureFileName({2026, 1, 5}), "inscribed-angle_2026-01-05.png");
    QTemporaryDir dir;
    FakeFigureSaveDialog ask;
    // The temporary folder exists but its subfolder "missing" is never made, so the save fails for
    // a known reason.
    const std::string path = dir.filePath("missing/figure.png").toStdString();
    ask.answer = FigurePath{path, FigureFormat::Png};
    saveFigureAs(f, ask, dialogs);
    ASSERT_EQ(ask.offered.size(), 1u);
    EXPECT_EQ(ask.offered[0].title, "Save the figure");
    ASSERT_EQ(dialogs.told.size(), 1u);
    // The path differs from run to run, so the expected text is put together around it.
    EXPECT_EQ(dialogs.told[0].text, "The figure could not be saved.\r" + path
                                        + "\rThe folder to save in is not there.\r"
                                          "The figure is still here as it was. Choose another "
                                          "place and save again.");
}

}  // namespace
