// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/output/Printer.h"
#include "print/PageImage.h"
#include "print/PdfFile.h"
#include "print/PrintFixture.h"
#include "print/PrintWithName.h"

namespace {

namespace fs = std::filesystem;

// Printing through the machine's print system onto its default printer: the tests' own CUPS
// (scripts/cups-test-env) names a queue writing PDF files in PRINTER, the folder where the
// files appear in ENSHUKAKU_TEST_PDF_DIR and a queue refusing every job in
// ENSHUKAKU_TEST_REFUSING_PRINTER.
class CupsPrint : public PrintTest {
protected:
    void SetUp() override
    {
        const char* folder = std::getenv("ENSHUKAKU_TEST_PDF_DIR");
        if (!folder || !*folder || !std::getenv("PRINTER") ||
            !std::getenv("ENSHUKAKU_TEST_REFUSING_PRINTER"))
            GTEST_SKIP() << "no print system for the tests; run under scripts/cups-test-env";
        folder_ = folder;
    }

    void TearDown() override
    {
        for (const fs::path& file : printed_)
            fs::remove(file);
        for (const std::string& queue : queues_)
            run("lpadmin -x " + queue);
        if (!defaultPrinter_.empty())
            setenv("PRINTER", defaultPrinter_.c_str(), 1);
    }

    static bool run(const std::string& command)
    {
        return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
    }

    // Makes `queue` the default printer until the test ends.
    void printOn(const std::string& queue)
    {
        if (defaultPrinter_.empty())
            defaultPrinter_ = std::getenv("PRINTER");
        setenv("PRINTER", queue.c_str(), 1);
    }

    void refuseJobs() { printOn(std::getenv("ENSHUKAKU_TEST_REFUSING_PRINTER")); }

    // A queue of the test's own that writes PDF files, made the default printer; it goes
    // when the test ends, if the test has not taken it away before.
    std::string addQueue()
    {
        const std::string queue =
            "enshukaku-test-" + std::to_string(getpid()) + "-q" + std::to_string(queues_.size());
        const std::string model =
            "$(lpinfo -m | awk 'tolower($0) ~ /cups-pdf/ { print $1; exit }')";
        EXPECT_TRUE(run("lpadmin -p " + queue + " -E -v cups-pdf:/ -m " + model)) << queue;
        queues_.push_back(queue);
        printOn(queue);
        return queue;
    }

    // Prints with `name` typed into the dialog, as a job of its own, and waits for its file.
    PdfFile print(const std::string& name)
    {
        const std::string job =
            "enshukaku-test-" + std::to_string(getpid()) + "-" + std::to_string(printed_.size());
        print(name, job);
        EXPECT_TRUE(dialogs.told.empty()) << dialogs.told.front().text;
        const fs::path file = waitForFile(job);
        printed_.push_back(file);
        return PdfFile(file.string());
    }

    // `beforeHandOver` runs when the page is painted, just before it goes to the server.
    void print(const std::string& name, const std::string& job,
               const std::function<void()>& beforeHandOver = {})
    {
        PrintSystem printer(job, beforeHandOver);
        dialogs.answer = name;
        Command6_Click(f, dialogs, printer);
    }

private:
    // The queue works on its own time: the file is complete once the PDF tools can read it.
    fs::path waitForFile(const std::string& job) const
    {
        for (int tries = 0; tries < 600; ++tries) {
            std::error_code absent;
            for (const auto& entry : fs::directory_iterator(folder_, absent)) {
                const std::string file = entry.path().filename().string();
                if (file.rfind(job, 0) == 0 && PdfFile(entry.path().string()).pages() > 0)
                    return entry.path();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ADD_FAILURE() << "no file of job " << job << " appeared in " << folder_;
        return {};
    }

    fs::path folder_;
    std::vector<fs::path> printed_;
    std::vector<std::string> queues_;
    std::string defaultPrinter_;
};

// A queue writes the sheet as the printer feeds it, the window turned on it where the sheet
// stands upright; its text may come out as outlines, so the page is read as an image.
TEST_F(CupsPrint, PrintsOneLandscapePageWithTheNameAndKeepsNoGhost)
{
    const double oldPx = s.px, oldPy = s.py;
    ASSERT_LT(whiteAround(oldPx, oldPy), kAllWhite) << "no wedge at P to print";

    const PdfFile pdf = print("花子");
    EXPECT_EQ(pdf.pages(), 1);
    const PageImage page(pdf.image(100), f);
    const QSize sheet = page.sheet();
    const QRect window = page.window();
    // Landscape: the window's long side lies along the sheet's long side and nearly fills it.
    EXPECT_EQ(sheet.width() > sheet.height(), page.image().size() == sheet);
    EXPECT_GT(double(window.width()) / std::max(sheet.width(), sheet.height()), 0.9);

    const QImage expected = screenOf(f, true);
    EXPECT_LT(meanDifference(page.windowAtScreenSize(), expected, expected.rect()), 6.0);
    EXPECT_TRUE(page.inkedAsOn(expected, inWindow(f, f.Label7)));

    dragPAway();
    EXPECT_EQ(whiteAround(oldPx, oldPy), kAllWhite);
}

// Text turned into outlines is compared as ink, blurred past the edges of single strokes.
double inkDifference(const QImage& a, const QImage& b, const QRect& area)
{
    const auto blurred = [&](const QImage& image) {
        return image.copy(area).scaled(area.size() / 4, Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    };
    const QImage x = blurred(a);
    return meanDifference(x, blurred(b), x.rect());
}

TEST_F(CupsPrint, ASecondPrintShowsOnlyTheNewName)
{
    print("一郎");
    const QImage printed = PageImage(print("山田二郎").image(100), f).windowAtScreenSize();
    const QRect label = inWindow(f, f.Label7);
    const double fromNew = inkDifference(printed, screenOf(f, true), label);
    f.Label7.setCaption("名前：一郎");
    const double fromOld = inkDifference(printed, screenOf(f, true), label);
    EXPECT_LT(fromNew, fromOld / 2);
}

TEST_F(CupsPrint, APrinterThatRefusesTheJobIsToldAndLosesNothing)
{
    refuseJobs();
    const std::vector<Rgb> before = canvasPixels();
    print("花子", "enshukaku-test-refused");
    expectFailureToldLosingNothing(before);
}

// The sheet the print system made of the page still has its text as text and lines as lines:
// nothing in it is transparent, so the print system had no cause to turn it into one image.
// Latin letters and digits stay text beside Japanese ones.
TEST_F(CupsPrint, ThePrintedPageKeepsItsTextAndHasTheCanvasAsItsOnlyImage)
{
    showReadouts();
    for (const std::string name : {"花子", "Hanako Tanaka"}) {
        SCOPED_TRACE(name);
        expectTextAndTheCanvasAsTheOnlyImage(print(name), name);
    }
}

// The destination goes away, or stops taking jobs, after the name was given and the queue
// looked fine: the server takes no job, and the user hears so.
TEST_F(CupsPrint, ADestinationGoneBeforeTheHandOverIsToldAndLosesNothing)
{
    struct Case {
        const char* what;
        const char* command;  // takes the queue named after it away
    };
    const Case cases[] = {
        {"deleted", "lpadmin -x "},
        {"refusing jobs", "cupsreject "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string queue = addQueue();
        dialogs = FakeDialogs{};
        const std::vector<Rgb> before = canvasPixels();
        bool takenAway = false;
        print("花子", "enshukaku-test-gone", [&] { takenAway = run(c.command + queue); });
        EXPECT_TRUE(takenAway);
        expectFailureToldLosingNothing(before);
    }
}

}  // namespace
