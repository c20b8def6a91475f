// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <cmath>

#include "desktop/ShownWindow.h"
#include "figure/Geometry.h"
#include "platform/canvas/CanvasWidget.h"

namespace {

QScreen* screenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            return screen;
    return nullptr;
}

// The window shown, resized by the user as a test needs.
class ScaledWindowTest : public ShownWindowTest {
protected:
    void resizeTo(int width, int height)
    {
        windowWidget().resize(width, height);
        QCoreApplication::processEvents();
        ASSERT_EQ(windowWidget().size(), QSize(width, height));
    }

    CanvasWidget& canvas() { return f.gamen.widget(); }

    // Where a canvas pixel lies in the canvas widget, at the window's factor.
    QPointF onCanvas(double x, double y)
    {
        return QPointF(canvas().contentsRect().topLeft()) + QPointF(x, y) * f.window.factor();
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, canvas().mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas(), &event);
    }
    void dragOnCanvas(QPointF from, QPointF to, int steps = 10)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= steps; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * (double(i) / steps), Qt::NoButton,
                  Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    std::vector<Rgb> canvasPixels() const
    {
        std::vector<Rgb> all;
        for (int y = 0; y < f.gamen.height(); ++y)
            for (int x = 0; x < f.gamen.width(); ++x)
                all.push_back(pixel(x, y));
        return all;
    }

    void memoStroke(float x1, float y1, float x2, float y2)
    {
        if (s.memoMode == 0)
            f.Command3.click();
        drag(x1, y1, x2, y2);
    }
};

// At f = 1.5 every control and the canvas lie at their design places times 1.5, their fonts
// half as large again; the indicators of check boxes grow with them.
TEST_F(ScaledWindowTest, AtOneAndAHalfEveryPlaceAndFontIsOneAndAHalfTimesItsDesign)
{
    const int designFont = f.Command1.widget().fontInfo().pixelSize();
    const QCheckBox& box = static_cast<QCheckBox&>(f.Check6.widget());
    const int designIndicator = box.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &box);
    resizeTo(1521, 1050);
    EXPECT_DOUBLE_EQ(f.window.factor(), 1.5);
    // 初期画面 at (152, 8) sized 81 × 33: its edges rounded, not its size.
    EXPECT_EQ(f.Command1.widget().geometry(), QRect(228, 12, 122, 50));
    // 点Ｐ at (912, 64) sized 89 × 17, grown evenly up and down to its caption's line.
    const int grown = (QFontMetrics(f.Check6.widget().font()).height() - 26 + 1) / 2;
    EXPECT_EQ(f.Check6.widget().geometry(), QRect(1368, 96 - grown, 134, 26 + 2 * grown));
    EXPECT_EQ(canvas().geometry(), QRect(24, 84, 1317, 945));
    EXPECT_NEAR(f.Command1.widget().fontInfo().pixelSize(), designFont * 1.5, 1);
    EXPECT_NEAR(box.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &box),
                designIndicator * 1.5, 1);
    EXPECT_NEAR(canvas().scale(), 1.5, 1e-9);
    EXPECT_EQ(canvas().image().size(), QSize(1311, 939));
}

// A drag of P in the window at 1.5 ends where the same drag ends at 1: the pointer speaks
// window pixels to the handlers, and P's dot is drawn where P now is.
TEST_F(ScaledWindowTest, ADragOfPInTheScaledWindowLandsWhereItShould)
{
    f.Check6.setValue(1);
    resizeTo(1521, 1050);
    const Point to = pointAt(s, 200, s.radius);
    dragOnCanvas(onCanvas(s.px, s.py), onCanvas(to.x, to.y));
    EXPECT_NEAR(s.angP, 200, 0.5);
    EXPECT_NEAR(f.Shape4.left(), to.x - 5, 0.5);
    EXPECT_NEAR(f.Shape4.top(), to.y - 5, 0.5);
    // The dot is painted on the screen at 1.5 times its place in the window.
    const QImage shown = canvas().grab().toImage();
    const QPoint dot = (onCanvas(to.x, to.y) * shown.devicePixelRatio()).toPoint();
    EXPECT_EQ(shown.pixel(dot) & 0xFFFFFFu, 0xFF0000u);
}

// The window made larger keeps the layout's proportions and centres it in the window's
// background colour.
TEST_F(ScaledWindowTest, AWiderWindowCentresTheLayoutBetweenMargins)
{
    resizeTo(1800, 700);
    EXPECT_DOUBLE_EQ(f.window.factor(), 1.0);
    EXPECT_EQ(canvas().geometry(), QRect(16 + 393, 56, 878, 630));
    const QImage shown = windowWidget().grab().toImage();
    EXPECT_EQ(shown.pixel(100, 350) & 0xFFFFFFu, 0xC0FFC0u);
    EXPECT_EQ(shown.pixel(1750, 350) & 0xFFFFFFu, 0xC0FFC0u);
}

// Made tiny and then huge, the window keeps working at its smallest and largest factors, and
// back at its own size it shows the very pixels it showed before: figure and memo alike.
TEST_F(ScaledWindowTest, TinyAndHugeWindowsKeepTheFigureAndTheMemo)
{
    f.Check5.click();
    memoStroke(100, 500, 300, 540);
    const std::vector<Rgb> before = canvasPixels();
    ASSERT_GT(countColour(0xFF0000), 1000);

    resizeTo(100, 70);
    EXPECT_DOUBLE_EQ(f.window.factor(), 0.25);
    drag(200, 100, 220, 120);  // a memo stroke at a quarter of the size
    resizeTo(7680, 4320);
    EXPECT_NEAR(f.window.factor(), 4320.0 / 700, 1e-9);
    drag(230, 130, 250, 150);
    resizeTo(1014, 700);
    EXPECT_DOUBLE_EQ(f.window.factor(), 1.0);
    const std::vector<Rgb> after = canvasPixels();
    long changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        changed += before[i] != after[i] ? 1 : 0;
    // Only the two short strokes drawn meanwhile differ.
    EXPECT_GT(changed, 40);
    EXPECT_LT(changed, 400);
    EXPECT_EQ(pixel(200, 520), 0xFF0000u);
}

TEST_F(ScaledWindowTest, F11GoesFullScreenAtTheLargestFactorAndEscComesBack)
{
    const QRect normal = windowWidget().geometry();
    QTest::keyClick(&windowWidget(), Qt::Key_F11);
    QCoreApplication::processEvents();
    ASSERT_TRUE(windowWidget().isFullScreen());
    EXPECT_EQ(windowWidget().size(), windowWidget().screen()->geometry().size());
    EXPECT_NEAR(f.window.factor(), 1080.0 / 700, 1e-9);

    QTest::keyClick(&windowWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(windowWidget().isFullScreen());
    EXPECT_EQ(windowWidget().geometry(), normal);
    EXPECT_DOUBLE_EQ(f.window.factor(), 1.0);

    QTest::keyClick(&windowWidget(), Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_TRUE(windowWidget().isFullScreen());
    QTest::keyClick(&windowWidget(), Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_FALSE(windowWidget().isFullScreen());
    EXPECT_EQ(windowWidget().geometry(), normal);
}

// Esc means nothing to the window while it is not full screen.
TEST_F(ScaledWindowTest, EscOutsideFullScreenLeavesTheWindowAsItIs)
{
    const QRect normal = windowWidget().geometry();
    QTest::keyClick(&windowWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(windowWidget().geometry(), normal);
}

// Moved to a screen where it does not fit, the window shrinks to fit it, proportions kept; on
// a screen scaled by two the image follows the device pixels.
TEST_F(ScaledWindowTest, AnotherScreenFitsTheWindowAnew)
{
    QScreen* laptop = screenNamed("laptop");
    QScreen* projector = screenNamed("projector");
    ASSERT_TRUE(laptop && projector);
    windowWidget().windowHandle()->setScreen(laptop);
    QCoreApplication::processEvents();
    const QSize room = laptop->availableGeometry().size();
    const QSize frame = windowWidget().frameGeometry().size() - windowWidget().size();
    EXPECT_LE(windowWidget().width() + frame.width(), room.width());
    EXPECT_LE(windowWidget().height() + frame.height(), room.height());
    EXPECT_NEAR(f.window.factor(), double(room.height() - frame.height()) / 700, 0.01);

    windowWidget().windowHandle()->setScreen(projector);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(f.window.factor(), 1.0);
    canvas().grab();  // a paint takes up the screen's pixel ratio
    EXPECT_EQ(canvas().scale(), 2.0);
    EXPECT_EQ(canvas().image().size(), QSize(1748, 1252));
}

}  // namespace
