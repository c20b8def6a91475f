// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "interact/PointerHandlers.h"
#include "platform/CanvasWidget.h"
#include "robust/Monkey.h"
#include "support/Fixture.h"

namespace {

// Adds up the area of every repaint of a widget.
class RepaintedArea : public QObject {
public:
    long pixels = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<long>(r.width()) * r.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

std::vector<CheckBox*> everyDisplayBox(Form1& f)
{
    return {&f.Check6, &f.Check7, &f.Check2(1), &f.Check8, &f.Check2(0), &f.Check5, &f.Check4};
}

// The window shown offscreen: the screen keeps what was repainted, and only that.
class RepaintTest : public WindowTest {
protected:
    void SetUp() override
    {
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        presentFrame();
    }

    QWidget& window() { return f.window.widget(); }

    // What the event loop does next: handles what was queued, repaints what was marked and
    // hands the frame to the screen.
    void presentFrame()
    {
        QCoreApplication::sendPostedEvents();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window(), &request);
    }

    // The canvas as the screen shows it, and as painting it anew shows it.
    QImage onScreen()
    {
        const QWidget& canvas = f.gamen.widget();
        const QRect place(canvas.mapTo(&window(), QPoint(0, 0)), canvas.size());
        return window()
            .screen()
            ->grabWindow(window().winId(), place.x(), place.y(), place.width(), place.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage paintedAfresh()
    {
        return f.gamen.widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void tickEveryDisplayBox()
    {
        for (CheckBox* box : everyDisplayBox(f))
            box->click();
    }
};

}  // namespace

// Whatever the events, every pixel they changed is repainted: the screen shows what painting
// the canvas anew shows.
TEST_F(RepaintTest, AfterEveryEventTheScreenShowsTheCanvasAsItIs)
{
    tickEveryDisplayBox();
    for (unsigned seed : {1u, 2u}) {
        Monkey monkey(f, seed);
        for (int event = 0; event < 1500; ++event) {
            monkey.act();
            presentFrame();
            ASSERT_TRUE(onScreen() == paintedAfresh())
                << "seed " << seed << ", event " << event << ": " << monkey.lastEvent();
        }
    }
}

// Which display boxes are ticked before a drag.
struct Ticked {
    std::string name;
    std::function<std::vector<CheckBox*>(Form1&)> boxes;
};

void PrintTo(const Ticked& t, std::ostream* os) { *os << t.name; }

class DragRoundTheCircle : public RepaintTest, public ::testing::WithParamInterface<Ticked> {};

// P, A and B each dragged round the whole circle in small steps: the wedges and the band are
// wiped and laid again, drawn over and uncovered, near every point and with or without the
// lines that hang on P.
TEST_P(DragRoundTheCircle, AfterEveryStepTheScreenShowsTheCanvasAsItIs)
{
    for (CheckBox* box : GetParam().boxes(f))
        box->click();
    for (const auto point : {&FigureState::angP, &FigureState::angA, &FigureState::angB}) {
        const double start = s.*point;
        const auto at = [&](double angle) {
            const double radians = angle * 3.14 / 180;
            return std::pair{static_cast<float>(s.ox + s.radius * std::cos(radians)),
                             static_cast<float>(s.oy - s.radius * std::sin(radians))};
        };
        const auto [x0, y0] = at(start);
        press(x0, y0);
        for (double step = 3; step <= 363; step += 3) {
            const auto [x, y] = at(start + step);
            move(x, y);
            presentFrame();
            ASSERT_TRUE(onScreen() == paintedAfresh()) << "at " << start + step << " degrees";
        }
        release(x0, y0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Robust, DragRoundTheCircle,
    ::testing::Values(Ticked{"EveryBox", everyDisplayBox},
                      Ticked{"ArcOnly", [](Form1& f) { return std::vector{&f.Check5}; }},
                      Ticked{"ArcAndCentralAngle",
                             [](Form1& f) { return std::vector{&f.Check5, &f.Check8}; }},
                      Ticked{"NothingButTheDiameter",
                             [](Form1& f) { return std::vector{&f.Check4}; }}),
    [](const auto& info) { return info.param.name; });

// The eraser wipes part of the band; the right button clears the canvas and paints the same
// band again: the screen shows it whole again.
TEST_F(RepaintTest, ABandRestoredAfterTheEraserIsShownWhole)
{
    f.Check5.click();
    for (int i = 0; i < 3; ++i)
        press(100, 100, 2);  // the same band, laid from memory at last
    presentFrame();
    f.Command3.click();
    f.Option1(3).click();
    ASSERT_EQ(pixel(425, 570), 0xFF0000u) << "the band is not where the eraser goes";
    drag(380, 570, 470, 570);
    ASSERT_NE(pixel(425, 570), 0xFF0000u);
    presentFrame();
    press(100, 100, 2);
    presentFrame();
    EXPECT_EQ(pixel(425, 570), 0xFF0000u);
    EXPECT_TRUE(onScreen() == paintedAfresh());
}

// A movement of P with every box ticked repaints what moved and what lay beneath it, not the
// whole canvas.
TEST_F(RepaintTest, AMovementOfPRepaintsLittleOfTheCanvas)
{
    tickEveryDisplayBox();
    press(static_cast<float>(s.px), static_cast<float>(s.py));
    for (int i = 0; i < 3; ++i) {
        move(300, 100);
        move(180, 250);
    }
    move(300, 100);
    presentFrame();
    RepaintedArea repainted;
    f.gamen.widget().installEventFilter(&repainted);
    move(180, 250);
    presentFrame();
    const long canvas = static_cast<long>(f.gamen.width()) * f.gamen.height();
    EXPECT_GT(repainted.pixels, 0);
    EXPECT_LT(repainted.pixels, canvas / 2) << "of " << canvas;
    EXPECT_TRUE(onScreen() == paintedAfresh());
}
