// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QWidget>

#include "platform/canvas/CanvasWidget.h"
#include "support/DisplayBoxes.h"
#include "support/Fixture.h"

// The window with all that the canvas can show: every display box ticked, the grid, a trace,
// a straight line, a memo stroke, the eraser's outline on the canvas and the name of a print.
class FigureTest : public WindowTest {
protected:
    static constexpr int kScale = 2;
    static constexpr QPoint kEraserAt{400, 200};

    FigureTest()
    {
        tickEveryDisplayBox(f);
        f.Command4.click();
        f.Command7(LeaveTraces).click();
        f.Command5.click();
        drag(60, 560, 820, 120);
        f.Command3.click();
        drag(600, 520, 700, 580);
        f.Option1(NarrowEraser).select();
        move(kEraserAt.x(), kEraserAt.y());
        f.Label7.setCaption("名前：花子");
    }

    // The drawing area as the window shows it.
    QImage shown() const
    {
        CanvasWidget& canvas = f.gamen.widget();
        return canvas.grab(canvas.contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};
