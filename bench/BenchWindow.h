// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <memory>

#include "app/StartUp.h"
#include "figure/Form1.h"
#include "platform/window/Window.h"
#include "support/DisplayBoxes.h"

// The window as start-up leaves it, shown on the offscreen platform, so that a movement can
// be followed by the repaint the screen would get.
struct ShownWindow {
    Window window{1014, 700, 0xC0FFC0};
    std::unique_ptr<Form1> form = openForm1(window);
    Form1& f = *form;

    ShownWindow()
    {
        window.show();
        QCoreApplication::processEvents();
    }

    // What the event loop does next: handles what was queued, repaints every area marked
    // since the last frame and hands the frame to the screen.
    void presentFrame()
    {
        QCoreApplication::sendPostedEvents();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window.widget(), &request);
    }

    void resize(int width, int height)
    {
        window.widget().resize(width, height);
        QCoreApplication::processEvents();
        presentFrame();
    }

    // F11, as the user presses it.
    void toggleFullScreen()
    {
        QTest::keyClick(&window.widget(), Qt::Key_F11);
        QCoreApplication::processEvents();
        presentFrame();
    }

    void tickEveryDisplayBox()
    {
        ::tickEveryDisplayBox(f);
        presentFrame();
    }
};
