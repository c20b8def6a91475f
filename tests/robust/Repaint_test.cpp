// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QBackingStore>
#include <QScreen>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QKeySequence>
#include <cmath>
#include <tuple>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "interact/PointerHandlers.h"
#include "platform/canvas/CanvasWidget.h"
#include "robust/Monkey.h"
#include "robust/ShownCanvas.h"
#include "support/DisplayBoxes.h"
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

}  // namespace

// A screen the window is shown on, and how many events of each sequence it gets: four times
// the pixels, a third of the events.
struct ShownOn {
    const char* screen;
    int events;
};

void PrintTo(const ShownOn& on, std::ostream* os) { *os << on.screen; }


class RepaintOnScreen : public RepaintOn, public ::testing::WithParamInterface<ShownOn> {
protected:
    void SetUp() override
    {
        RepaintOn::SetUp();
        showOn(GetParam().screen);
    }
};

// Whatever the events, every pixel they changed is repainted: the screen shows what painting
// the canvas anew shows. And however little each clear wiped and each picture was laid from
// memory, the image is what drawing its marks anew on a blank one gives: memo strokes and
// what "nonClear" kept included.
TEST_P(RepaintOnScreen, AfterEveryEventTheScreenShowsTheCanvasAsItIs)
{
    tickEveryDisplayBox(f);
    // Seed 3 draws a straight line to a point far beyond the canvas and then moves it; the
    // monkey of seed 4 undoes and redoes too, which lays whole images down again.
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        Monkey monkey(f, seed, MonkeyHabits{.undoes = seed == 4});
        for (int event = 0; event < GetParam().events; ++event) {
            monkey.act();
            presentFrame();
            ASSERT_TRUE(shown() == paintedElsewhere())
                << "seed " << seed << ", event " << event << ": " << monkey.lastEvent();
            ASSERT_TRUE(f.gamen.widget().image() == drawnAfresh())
                << "seed " << seed << ", event " << event << ": " << monkey.lastEvent();
        }
    }
}

// Key steps at random, the focus ring moving with the pick: every pixel they changed is
// repainted, the ring's included, on either screen.
TEST_P(RepaintOnScreen, AfterEveryKeyStepTheScreenShowsTheCanvasAsItIs)
{
    tickEveryDisplayBox(f);
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    f.gamen.widget().setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(f.FocusRing.visible());
    const Qt::Key keys[] = {Qt::Key_P,    Qt::Key_A,     Qt::Key_B,  Qt::Key_R,
                            Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    std::mt19937 random(1);
    for (int step = 0; step < 300; ++step) {
        const Qt::Key key = keys[random() % std::size(keys)];
        const bool shift = random() % 3 == 0;
        QTest::keyClick(&f.gamen.widget(), key, shift ? Qt::ShiftModifier : Qt::NoModifier);
        presentFrame();
        ASSERT_TRUE(shown() == paintedElsewhere())
            << "step " << step << ": key " << QKeySequence(key).toString().toStdString()
            << (shift ? " with Shift" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Robust, RepaintOnScreen,
                         ::testing::Values(ShownOn{"desk", 1500}, ShownOn{"projector", 500}),
                         [](const auto& info) { return std::string(info.param.screen); });

// A screen and a seed of the monkey: each seed starts from a fresh window.
using ScreenAndSeed = std::tuple<const char*, int>;

class RepaintAtEveryFactor : public RepaintOn,
                             public ::testing::WithParamInterface<ScreenAndSeed> {
protected:
    void SetUp() override
    {
        RepaintOn::SetUp();
        showOn(std::get<0>(GetParam()));
    }
};

// What users do: the canvas's keys a fifth of the time, and now and then the window resized to
// show the layout at a factor from a half to two, whole or not, or full screen. After every
// event the screen shows what its own repaint of the whole canvas shows (at scales one and two
// what painting the canvas anew elsewhere shows too), and the image is its marks drawn anew.
// ENSHUKAKU_REPAINT_EVENTS sets the length of each seed's run (`make soak-repaint`).
TEST_P(RepaintAtEveryFactor, TheScreenShowsWhatAFullRepaintShows)
{
    const unsigned seed = static_cast<unsigned>(std::get<1>(GetParam()));
    // Four times the pixels, a third of the events.
    const bool desk = std::string(std::get<0>(GetParam())) == "desk";
    const long events = fromEnvironment("ENSHUKAKU_REPAINT_EVENTS", desk ? 600 : 200);
    Monkey monkey(f, seed, MonkeyHabits{.resizes = 2, .keys = 13});
    for (long event = 0; event < events; ++event) {
        monkey.act();
        presentFrame();
        const QImage partly = shown();
        const QImage whole = repaintedWhole();
        const qreal scale = f.gamen.widget().scale();
        const std::string at = std::string(std::get<0>(GetParam())) + ", seed "
            + std::to_string(seed) + ", event " + std::to_string(event) + ": "
            + monkey.lastEvent() + ", scale " + std::to_string(scale);
        ASSERT_TRUE(partly == whole) << at << "; " << difference(partly, whole);
        // Elsewhere on a device the painter rounds a position times the scale plus the
        // canvas's place there: at a scale that is not whole a line may come a pixel apart, and
        // at four a caption's edge a shade apart. Only at one and two it paints the same.
        if (scale == 1 || scale == 2) {
            const QImage elsewhere = paintedElsewhere();
            ASSERT_TRUE(whole == elsewhere) << at << "; painted elsewhere "
                                            << difference(whole, elsewhere);
        }
        const QImage afresh = drawnAfresh();
        ASSERT_TRUE(f.gamen.widget().image() == afresh)
            << at << "; the image " << difference(f.gamen.widget().image(), afresh);
    }
}

// ENSHUKAKU_REPAINT_SEEDS seeds from ENSHUKAKU_REPAINT_SEED on, on either screen.
INSTANTIATE_TEST_SUITE_P(
    Robust, RepaintAtEveryFactor,
    ::testing::Combine(::testing::Values("desk", "projector"),
                       ::testing::Range(int(fromEnvironment("ENSHUKAKU_REPAINT_SEED", 1)),
                                        int(fromEnvironment("ENSHUKAKU_REPAINT_SEED", 1)
                                            + fromEnvironment("ENSHUKAKU_REPAINT_SEEDS", 2)))),
    [](const auto& info) {
        return std::string(std::get<0>(info.param)) + "_seed"
            + std::to_string(std::get<1>(info.param));
    });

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
    f.Option1(NarrowEraser).click();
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
    tickEveryDisplayBox(f);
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

// A straight line drawn from the canvas to a point far beyond it, painted again where the
// grid's lines come and then taken away by a click on its box: after each the screen shows
// what painting the canvas anew shows, at last nothing of the line.
TEST_F(RepaintTest, AStraightLineToAFarPointGoesWholeWithItsBox)
{
    f.Command5.click();
    press(524, 497);
    release(61, -1e7f);
    presentFrame();
    ASSERT_TRUE(f.Check1(0).ticked());
    EXPECT_TRUE(onScreen() == paintedAfresh()) << "drawn";
    f.Command4.click();
    presentFrame();
    EXPECT_TRUE(onScreen() == paintedAfresh()) << "under the grid";
    f.Check1(0).click();
    presentFrame();
    EXPECT_TRUE(onScreen() == paintedAfresh()) << "taken away";
}
