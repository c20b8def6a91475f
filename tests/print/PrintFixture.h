// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/output/FigureSaveDialog.h"
#include "platform/output/Printer.h"
#include "platform/window/Dialogs.h"
#include "print/PdfFile.h"
#include "support/Fixture.h"

// Dialogs answered by the test, remembering what they were shown.
struct FakeDialogs final : Dialogs {
    struct Shown {
        std::string title;
        std::string text;
    };

    std::string answer;    // typed into the text-input dialog; empty is a cancel
    std::string savePath;  // chosen in the save dialog; empty is a cancel
    std::vector<Shown> asked, savesOffered, told;

    std::string askText(const std::string& title, const std::string& prompt) override
    {
        asked.push_back({title, prompt});
        return answer;
    }
    std::string askSavePath(const std::string& title, const std::string& suggestedName) override
    {
        savesOffered.push_back({title, suggestedName});
        return savePath;
    }
    void tell(const std::string& title, const std::string& message) override
    {
        told.push_back({title, message});
    }
};

// A printer that takes pages without paper, remembering what it was given.
struct FakePrinter final : PagePrinter {
    struct Job {
        std::string nameLabel;  // Label7's caption as the page was printed
        std::string path;       // empty for the default printer
    };

    PrintOutcome defaultPrinter = PrintOutcome::Printed;
    FileOutcome pdfFile{true, ""};
    std::vector<Job> jobs;

    PrintOutcome printOnDefaultPrinter(const WindowPage& page) override
    {
        if (defaultPrinter == PrintOutcome::Printed)
            jobs.push_back({page.blackLabel.caption(), ""});
        return defaultPrinter;
    }
    FileOutcome saveAsPdf(const WindowPage& page, const std::string& path) override
    {
        if (pdfFile.written)
            jobs.push_back({page.blackLabel.caption(), path});
        return pdfFile;
    }
};

// A save dialog answered by the test.
struct FakeFigureSaveDialog final : FigureSaveDialog {
    std::optional<FigurePath> answer;
    std::vector<FakeDialogs::Shown> offered;

    std::optional<FigurePath> askFigurePath(const std::string& title,
                                            const std::string& suggestedName) override
    {
        offered.push_back({title, suggestedName});
        return answer;
    }
};

// The window with the inscribed angle painted as a wedge at P.
class PrintTest : public WindowTest {
protected:
    PrintTest()
    {
        f.Check6.setValue(1);
        f.Check7.setValue(1);
    }

    std::vector<Rgb> canvasPixels() const
    {
        std::vector<Rgb> pixels;
        for (int y = 0; y < f.gamen.height(); ++y)
            for (int x = 0; x < f.gamen.width(); ++x)
                pixels.push_back(pixel(x, y));
        return pixels;
    }

    // Drags P from where it stands to 30 degrees, far from its place at start-up.
    void dragPAway() { drag(static_cast<float>(s.px), static_cast<float>(s.py), 641, 200); }

    static constexpr int kReach = 25;  // the wedge at P lies within this of P
    int whiteAround(double x, double y) const
    {
        return countColour(0xFFFFFF, static_cast<int>(x), static_cast<int>(y), kReach);
    }
    static constexpr int kAllWhite = (2 * kReach + 1) * (2 * kReach + 1);

    // Ticks the boxes that show the angles and their readouts.
    void showReadouts()
    {
        for (CheckBox* box : {&f.Check2(InscribedAngle), &f.Check8, &f.Check2(CentralAngle)})
            box->click();
        for (const Control* readout : f.Label5)
            ASSERT_TRUE(readout->visible());
    }

    // A print that failed after the name "花子" was given: one message says so, no PDF is
    // offered, the canvas is as it was and the name is shown.
    void expectFailureToldLosingNothing(const std::vector<Rgb>& canvasBefore)
    {
        ASSERT_EQ(dialogs.told.size(), 1u);
        EXPECT_EQ(dialogs.told[0].title, "印刷");
        EXPECT_NE(dialogs.told[0].text.find("印刷できませんでした"), std::string::npos);
        EXPECT_TRUE(dialogs.savesOffered.empty());
        EXPECT_EQ(canvasPixels(), canvasBefore);
        EXPECT_EQ(f.Label7.caption(), "名前：花子");
    }

    // A page printed with `name` keeps its text as text, Latin letters and digits as well as
    // Japanese: the name, the captions of the controls and the readouts (once shown). It has
    // no image but the canvas, in colours as drawn: no transparency, nothing in JPEG.
    void expectTextAndTheCanvasAsTheOnlyImage(const PdfFile& pdf, const std::string& name) const
    {
        const std::string text = pdf.text();
        EXPECT_NE(text.find("名前：" + name), std::string::npos) << text;
        const Control* const controls[] = {&f.Command1, &f.Command6, &f.Command5, &f.Command3,
                                           &f.Command4, &f.Command7(LeaveTraces),
                                           &f.Command7(EraseTraces), &f.Command2, &f.Check6,
                                           &f.Check7, &f.Check4, &f.Check3};
        for (const Control* control : controls)
            EXPECT_NE(text.find(control->caption()), std::string::npos) << control->caption();
        for (const Control* readout : f.Label5)
            EXPECT_NE(text.find(readout->caption()), std::string::npos) << readout->caption();
        const std::vector<PdfFile::Image> images = pdf.images();
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].type, "image");
        EXPECT_EQ(images[0].width, f.gamen.width());
        EXPECT_EQ(images[0].height, f.gamen.height());
        EXPECT_NE(images[0].encoding, "jpeg");
        EXPECT_NE(images[0].encoding, "jpx");
    }

    FakeDialogs dialogs;
};
