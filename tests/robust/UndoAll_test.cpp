// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <memory>

#include "app/StartUp.h"
#include "figure/Form1.h"
#include "platform/window/Window.h"
#include "robust/Monkey.h"
#include "support/LessonPicture.h"

namespace {

constexpr int kEventsPerLesson = 500;
constexpr long kEventsPerFrame = 64;

struct ShownWindow {
    Window window{1014, 700, 0xC0FFC0};
    std::unique_ptr<Form1> form = openForm1(window);

    ShownWindow()
    {
        window.show();
        window.widget().activateWindow();
    }
};

}  // namespace

// Random lessons, undo and redo among their events, some ending with steps undone: undone all
// the way they show the window as it started, pixel for pixel, redone all the way the furthest
// they reached, and undone from there as far as they had undone at the end, the window as they
// left it.
TEST(UndoAll, RandomLessonsUndoneAllTheWayShowTheStartAndRedoneTheEnd)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        ShownWindow shown;
        Form1& f = *shown.form;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window.widget()));
        const std::string name = f.Label7.caption();
        putTheToolsAway(f, name);
        const LessonPicture start = lessonPicture(f);

        Monkey monkey(f, seed, MonkeyHabits{.undoes = true});
        for (int event = 0; event < kEventsPerLesson; ++event) {
            monkey.act();
            if (event % kEventsPerFrame == 0)
                QCoreApplication::processEvents();
        }
        // Some lessons end with steps undone, to be redone later.
        undo(f, static_cast<int>(seed % 3));
        putTheToolsAway(f, name);
        const LessonPicture end = lessonPicture(f);
        const int undoable = static_cast<int>(f.history.undoable());
        const int redoable = static_cast<int>(f.history.redoable());
        ASSERT_GE(undoable + redoable, 20) << "seed " << seed << ": too few steps to tell";

        redoByY(f, redoable);
        const LessonPicture furthest = lessonPicture(f);
        undo(f, undoable + redoable);
        EXPECT_EQ(f.history.undoable(), 0u) << "seed " << seed;
        EXPECT_TRUE(lessonPicture(f) == start) << "seed " << seed << ": undone all the way";
        redo(f, undoable + redoable);
        EXPECT_EQ(f.history.redoable(), 0u) << "seed " << seed;
        EXPECT_TRUE(lessonPicture(f) == furthest) << "seed " << seed << ": redone all the way";
        undo(f, redoable);
        EXPECT_TRUE(lessonPicture(f) == end) << "seed " << seed << ": back where it ended";
    }
}
