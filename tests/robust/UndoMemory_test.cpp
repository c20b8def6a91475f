// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "figure/Geometry.h"
#include "platform/canvas/CanvasWidget.h"
#include "support/DisplayBoxes.h"
#include "support/Fixture.h"

namespace {

long residentKiB()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

constexpr double kMiB = 1024.0 * 1024.0;

// The window on the projector's screen, scaled by two: the canvas's image has four device
// pixels for each of its own.
class UndoMemoryTest : public WindowTest {
protected:
    void SetUp() override
    {
        QWidget& window = f.window.widget();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == QLatin1String("projector"))
                window.windowHandle()->setScreen(screen);
        QCoreApplication::processEvents();
        ASSERT_EQ(f.gamen.widget().scale(), 2);
    }

    CanvasWidget& canvas() { return f.gamen.widget(); }
    void userDrag(float fromX, float fromY, float toX, float toY)
    {
        canvas().pressed(1, fromX, fromY);
        for (int i = 1; i <= 8; ++i) {
            const float t = static_cast<float>(i) / 8;
            canvas().moved(1, fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
        }
        canvas().released(1, toX, toY);
    }
};

}  // namespace

class UndoMemoryWith : public UndoMemoryTest, public ::testing::WithParamInterface<bool> {};

// A hundred drags of P with every display box ticked, a memo stroke after each but the last,
// with "nonClear" unticked or ticked (every drag then keeps all that came before): all 199
// steps are kept, within what the history may hold and well under 30 MiB.
TEST_P(UndoMemoryWith, AHundredDragsWithMemoStrokesBetweenThemAreKeptAtScaleTwo)
{
    tickEveryDisplayBox(f);
    if (GetParam())
        f.Check3.click();
    const std::size_t steps = f.history.undoable();
    const long residentBefore = residentKiB();
    for (int drag = 0; drag < 100; ++drag) {
        const Point to = pointAt(s, drag % 2 == 0 ? 150 : 110, s.radius);
        userDrag(static_cast<float>(s.px), static_cast<float>(s.py), static_cast<float>(to.x),
                 static_cast<float>(to.y));
        if (drag == 99)
            break;
        f.Command3.click();
        const float y = 100.0f + static_cast<float>(drag % 40) * 12;
        userDrag(80, y, 780, y + 40);
        f.Command3.click();
        QCoreApplication::processEvents();
    }
    const double held = static_cast<double>(f.history.bytes()) / kMiB;
    std::printf("199 steps at scale 2%s: the history holds %.2f MiB; the resident memory grew by "
                "%.2f MiB\n",
                GetParam() ? " with nonClear" : "", held, static_cast<double>(residentKiB() - residentBefore) / 1024);
    RecordProperty("history_bytes", std::to_string(f.history.bytes()));
    EXPECT_EQ(f.history.undoable(), steps + 199);
    EXPECT_LE(f.history.bytes(), History::kMostBytes);
    EXPECT_LT(held, 30);
}

INSTANTIATE_TEST_SUITE_P(Robust, UndoMemoryWith, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "NonClear" : "Clearing"; });
