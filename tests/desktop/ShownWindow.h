// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "support/Fixture.h"

// The window as start-up leaves it, shown and active, so that it takes keys and touches.
class ShownWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        QWidget& window = f.window.widget();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget& windowWidget() { return f.window.widget(); }
};
