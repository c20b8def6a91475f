// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <string>

#include "figure/Description.h"
#include "figure/Form1.h"
#include "platform/canvas/CanvasWidget.h"

// What the window shows of the lesson: the whole window painted anew, the figure as a copy
// draws it from the canvas's record, and what a screen reader hears of the canvas.
struct LessonPicture {
    QImage window;
    QImage figure;
    std::string description;

    bool operator==(const LessonPicture&) const = default;
};

inline LessonPicture lessonPicture(Form1& f)
{
    QCoreApplication::sendPostedEvents();
    const CanvasWidget& canvas = f.gamen.widget();
    return {f.window.widget().grab().toImage().convertToFormat(QImage::Format_RGB32),
            canvas.figureImage(2), figureDescription(f)};
}

// Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y, typed into the window as the user types them.
inline void typeKeys(Form1& f, Qt::Key key, Qt::KeyboardModifiers modifiers, int times = 1)
{
    QWidget* focused = QApplication::focusWidget();
    for (int i = 0; i < times; ++i)
        QTest::keyClick(focused ? focused : &f.window.widget(), key, modifiers);
}
inline void undo(Form1& f, int times = 1) { typeKeys(f, Qt::Key_Z, Qt::ControlModifier, times); }
inline void redo(Form1& f, int times = 1)
{
    typeKeys(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, times);
}
inline void redoByY(Form1& f, int times = 1) { typeKeys(f, Qt::Key_Y, Qt::ControlModifier, times); }

// The tools as start-up leaves them, which undo never changes: every button released on the
// canvas, neither the memo nor the straight-line mode on, the pens and line colours as they
// start, the pupil's name `name`, and no control with the keyboard focus.
inline void putTheToolsAway(Form1& f, const std::string& name)
{
    CanvasWidget& canvas = f.gamen.widget();
    for (int button : {1, 2, 4})
        canvas.released(button, f.state.lastX, f.state.lastY);
    if (f.state.memoMode != 0)
        f.Command3.click();
    if (f.state.lineMode != 0)
        f.Command5.click();
    f.Option1(NarrowRed).select();
    f.Option2(LineRed).select();
    f.Label7.setCaption(name);
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}
