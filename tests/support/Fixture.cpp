// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Fixture.h"

#include "app/StartUp.h"
#include "interact/PointerHandlers.h"

// Opens a window with its form for a test and feeds pointer actions straight into the canvas
// handlers. The form is built on the window, and the tests reach it and its state through
// references that last as long as the fixture. Drags are made of the same press, move and release
// calls, and pixel counts read the canvas image.
Form1& WindowTest::open(std::unique_ptr<Window>& window, std::unique_ptr<Form1>& form)
{
    window = std::make_unique<Window>(1014, 700, 0xC0FFC0);
    form = openForm1(*window);
    return *form;
}

WindowTest::WindowTest() : f(open(window_, form_)), s(f.state) {}

WindowTest::~WindowTest()
{
    // The form was opened on the window, so it goes first, while the window still exists.
    form_.reset();
    window_.reset();
}

void WindowTest::press(float x, float y, int button) { gamen_MouseDown(f, button, x, y); }
void WindowTest::move(float x, float y) { gamen_MouseMove(f, 0, x, y); }
void WindowTest::release(float x, float y, int button) { gamen_MouseUp(f, button, x, y); }

void WindowTest::drag(float fromX, float fromY, float toX, float toY, int steps)
{
    press(fromX, fromY);
    for (int i = 1; i <= steps; ++i) {
        // From 100 to 300 in 8 steps the moves reach 125, 150 and so on; the last has t = 1, so
        // the release adds no distance.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
    }
    release(toX, toY);
}

int WindowTest::countColour(Rgb colour, int cx, int cy, int reach) const
{
    int count = 0;
    // Both ends count: a reach of 2 covers 5 × 5 = 25 pixels.
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            count += pixel(x, y) == colour ? 1 : 0;
    return count;
}

int WindowTest::countColour(Rgb colour) const
{
    int count = 0;
    for (int y = 0; y < f.gamen.height(); ++y)
        for (int x = 0; x < f.gamen.width(); ++x)
            count += pixel(x, y) == colour ? 1 : 0;
    return count;
}
