// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QTextDocument>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/output/Printer.h"
#include "print/PrintFixture.h"
#include "print/PrintWithName.h"
#include "support/DisplayBoxes.h"

namespace {

// A printer that takes every page.
struct TakingPrinter final : PagePrinter {
    PrintOutcome printOnDefaultPrinter(const WindowPage&) override
    {
        return PrintOutcome::Printed;
    }
    FileOutcome saveAsPdf(const WindowPage&, const std::string&) override { return {true, ""}; }
};

struct Situation {
    std::string name;
    std::function<void(Form1&)> reach;
};

void PrintTo(const Situation& s, std::ostream* os) { *os << s.name; }

const std::string kMarkup = "<img src=x>";

void printWithMarkupInTheName(Form1& f)
{
    FakeDialogs dialogs;
    dialogs.answer = kMarkup;
    TakingPrinter printer;
    Command6_Click(f, dialogs, printer);
}

class PlainText : public WindowTest, public ::testing::WithParamInterface<Situation> {};
using PrintedName = WindowTest;

}  // namespace

// Every caption and label of the window shows its characters as they are: no label reads its
// text as markup, and no tip or help text is rich text.
TEST_P(PlainText, EveryCaptionAndLabelIsPlainText)
{
    GetParam().reach(f);
    const QList<QWidget*> widgets = f.window.widget().findChildren<QWidget*>();
    int labels = 0;
    for (const QWidget* widget : widgets) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            ++labels;
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        }
        EXPECT_FALSE(Qt::mightBeRichText(widget->toolTip())) << widget->toolTip().toStdString();
        EXPECT_FALSE(Qt::mightBeRichText(widget->whatsThis())) << widget->whatsThis().toStdString();
    }
    EXPECT_GE(labels, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Robust, PlainText,
    ::testing::Values(Situation{"AtStartUp", [](Form1&) {}},
                      Situation{"WithEveryDisplayBoxTicked", tickEveryDisplayBox},
                      Situation{"AfterPrintingWithMarkupInTheName", printWithMarkupInTheName}),
    [](const auto& info) { return info.param.name; });

// The name on the page is the text as typed, markup and all, measured as characters.
TEST_F(PrintedName, AsTheCharactersTypedWithItsMarkup)
{
    printWithMarkupInTheName(f);
    EXPECT_EQ(f.Label7.caption(), "名前：" + kMarkup);
    const float prefixOnly = f.Label7.size().width;
    f.Label7.setCaption("名前：");
    EXPECT_GT(prefixOnly, f.Label7.size().width + 30) << "the markup was not measured as text";
}
