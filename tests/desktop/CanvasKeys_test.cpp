// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPicture>
#include <QTest>
#include <cmath>

#include <QTemporaryDir>

#include "desktop/ShownWindow.h"
#include "platform/canvas/CanvasWidget.h"
#include "platform/output/Printer.h"
#include "print/PageImage.h"
#include "print/PdfFile.h"
#include "print/PrintFixture.h"
#include "print/PrintWithName.h"

namespace {

constexpr QRgb kRing = 0xFFFF8000;

// Orange as a page rasterised with smoothing shows it: the ring's colour, give or take.
int countOrange(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 200 && c.green() > 90 && c.green() < 170 && c.blue() < 80 ? 1 : 0;
        }
    return n;
}

// How far apart two colours are: the sum of their channels' differences.
int distance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// Pages go to a PDF file, as on a machine without a default printer.
struct PdfOnly final : PagePrinter {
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

int countRing(const QImage& image)
{
    int n = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            n += rgb.pixel(x, y) == kRing ? 1 : 0;
    return n;
}

// The canvas reached by Tab, as a keyboard user does, and keys sent as the toolkit sends them.
class CanvasKeysTest : public ShownWindowTest {
protected:
    CanvasWidget& canvas() { return f.gamen.widget(); }

    void tabToTheCanvas()
    {
        f.Command4.widget().setFocus(Qt::TabFocusReason);
        QTest::keyClick(&f.Command4.widget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &canvas());
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&canvas(), key, modifiers);
    }

    // The canvas as the screen shows it, the focus frame included.
    QImage shown() { return canvas().grab().toImage(); }
};

TEST_F(CanvasKeysTest, TabBringsTheFocusToTheCanvasWithAFrameAndARingOnP)
{
    EXPECT_EQ(countRing(shown()), 0);
    tabToTheCanvas();
    EXPECT_EQ(f.keyTarget, drag::pointP);
    EXPECT_TRUE(f.FocusRing.visible());
    const QImage focused = shown();
    EXPECT_GT(countRing(focused.copy(static_cast<int>(s.px) - 12, static_cast<int>(s.py) - 12,
                                     30, 30)),
              20);
    const QRgb highlight = canvas().palette().color(QPalette::Highlight).rgb();
    EXPECT_EQ(focused.pixel(0, 0), highlight);
    EXPECT_EQ(focused.pixel(focused.width() - 1, focused.height() / 2), highlight);

    QTest::keyClick(&canvas(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &f.Check6.widget());
    EXPECT_FALSE(f.FocusRing.visible());
    const QImage left = shown();
    EXPECT_NE(left.pixel(0, 0), highlight);
    EXPECT_EQ(countRing(left), 0);
}

// A click on the canvas drags as ever and does not take the focus.
TEST_F(CanvasKeysTest, AClickLeavesTheFocusWhereItWas)
{
    f.Check6.widget().setFocus(Qt::TabFocusReason);
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(QApplication::focusWidget(), &f.Check6.widget());
}

// The keys through the toolkit: letters in either case, arrows of either block, Shift for ten;
// a key with Ctrl or Alt is not the canvas's.
TEST_F(CanvasKeysTest, KeysReachTheHandlersAsTheToolkitSendsThem)
{
    tabToTheCanvas();
    press(Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(f.keyTarget, drag::pointA);
    press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_NEAR(s.angA, 230, 1e-4);
    press(Qt::Key_Down, Qt::KeypadModifier);
    EXPECT_NEAR(s.angA, 229, 1e-4);
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_B, Qt::AltModifier);
    EXPECT_NEAR(s.angA, 229, 1e-4);
    EXPECT_EQ(f.keyTarget, drag::pointA);
    press(Qt::Key_R);
    press(Qt::Key_Up);
    EXPECT_EQ(s.radius, 251);
    EXPECT_EQ(QApplication::focusWidget(), &canvas());
}

// Held down, a key repeats: every repeat is one whole step, done before the next arrives.
TEST_F(CanvasKeysTest, EveryRepeatOfAHeldKeyIsAStep)
{
    tabToTheCanvas();
    for (int i = 0; i < 200; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(&canvas(), &repeat);
        EXPECT_NEAR(s.angP, std::fmod(109 - i + 360, 360), 1e-4);
    }
}

// The ring is the screen's: the print's recording of the window, the canvas painted for a page
// and the figure copied or exported show no trace of it, nor does the image.
TEST_F(CanvasKeysTest, TheRingIsNeverPrintedCopiedOrDrawnIntoTheImage)
{
    tabToTheCanvas();
    ASSERT_GT(countRing(shown()), 0);

    QPicture recording;
    QPainter recorder(&recording);
    windowWidget().render(&recorder, QPoint(), QRegion(),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();
    QImage page(windowWidget().size(), QImage::Format_RGB32);
    QPainter onPage(&page);
    onPage.drawPicture(0, 0, recording);
    onPage.end();
    EXPECT_EQ(countRing(page), 0);
    const QRgb highlight = canvas().palette().color(QPalette::Highlight).rgb();
    EXPECT_NE(page.pixel(canvas().x(), canvas().y()), highlight);

    const QRect area(0, 0, canvas().canvasWidth(), canvas().canvasHeight());
    QImage contents(area.size(), QImage::Format_RGB32);
    QPainter forPage(&contents);
    canvas().paintContents(forPage, area);
    forPage.end();
    EXPECT_EQ(countRing(contents), 0);

    for (bool forExport : {false, true}) {
        QImage figure(area.size() * 2, QImage::Format_RGB32);
        QPainter copier(&figure);
        copier.scale(2, 2);
        canvas().renderFigure(copier, 2, forExport);
        copier.end();
        EXPECT_EQ(countRing(figure), 0) << forExport;
    }
    EXPECT_EQ(countRing(canvas().image()), 0);
}

// 印刷 while the canvas has the focus: the page, as the print system makes it, shows neither the
// ring nor the frame.
TEST_F(CanvasKeysTest, ThePrintedPageShowsNoFocus)
{
    tabToTheCanvas();
    const QRect ring = QRectF(f.FocusRing.left(), f.FocusRing.top(), f.FocusRing.width(),
                              f.FocusRing.height())
                           .toAlignedRect()
                           .translated(canvas().mapTo(&windowWidget(),
                                                      canvas().contentsRect().topLeft()));
    const QRect frame(canvas().mapTo(&windowWidget(), QPoint(0, 0)), canvas().size());
    const QImage screen = windowWidget().grab().toImage();
    ASSERT_GT(countOrange(screen, ring), 20);

    QTemporaryDir dir;
    FakeDialogs dialogs;
    dialogs.answer = "花子";
    dialogs.savePath = dir.filePath("page.pdf").toStdString();
    PdfOnly printer;
    Command6_Click(f, dialogs, printer);
    ASSERT_TRUE(dialogs.told.empty());
    const PageImage page(PdfFile(dialogs.savePath).image(150), f);
    EXPECT_EQ(countOrange(page.image(), page.onPage(ring)), 0);
    const QRgb highlight = canvas().palette().color(QPalette::Highlight).rgb();
    EXPECT_GT(distance(page.windowAtScreenSize().pixel(frame.topLeft()), highlight), 60);
}

}  // namespace
