// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UndoRedo.h"

#include "figure/Form1.h"
#include "figure/Lesson.h"
#include "interact/KeySteps.h"
#include "tools/PressInProgress.h"
#include "tools/StraightLines.h"

namespace {

// The tools go on with the lesson brought back.
void followTheLesson(Form1& f)
{
    followTheSlots(f);
    followTheMode(f);
}

}  // namespace

void undoLastStep(Form1& f)
{
    endPressInProgress(f);
    if (undoStep(f))
        followTheLesson(f);
}

void redoNextStep(Form1& f)
{
    endPressInProgress(f);
    if (redoStep(f))
        followTheLesson(f);
}
