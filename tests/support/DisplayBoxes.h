// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "figure/Form1.h"

// Every display box, each after the box that enables it, so that clicking them in turn ticks
// them all.
inline std::vector<CheckBox*> everyDisplayBox(Form1& f)
{
    return {&f.Check6, &f.Check7, &f.Check2(InscribedAngle), &f.Check8, &f.Check2(CentralAngle),
            &f.Check5, &f.Check4};
}

inline void tickEveryDisplayBox(Form1& f)
{
    for (CheckBox* box : everyDisplayBox(f))
        box->click();
}
