// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "figure/Form1.h"
#include "platform/window/Window.h"

// The window as start-up leaves it, offscreen.
class WindowTest : public ::testing::Test {
private:
    // Made before the references below are bound to them.
    std::unique_ptr<Window> window_;
    std::unique_ptr<Form1> form_;

protected:
    WindowTest();
    ~WindowTest() override;

    Form1& f;
    FigureState& s;

    // Pointer events as the canvas delivers them to the handlers.
    void press(float x, float y, int button = 1);
    void move(float x, float y);
    void release(float x, float y, int button = 1);
    void drag(float fromX, float fromY, float toX, float toY, int steps = 8);

    Rgb pixel(int x, int y) const { return f.gamen.pixel(x, y); }
    // How many pixels of the canvas image have `colour` within a box around (x, y).
    int countColour(Rgb colour, int cx, int cy, int reach) const;
    int countColour(Rgb colour) const;

private:
    static Form1& open(std::unique_ptr<Window>& window, std::unique_ptr<Form1>& form);
};
