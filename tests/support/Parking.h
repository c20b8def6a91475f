// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include "figure/Form1.h"

// Every straight line, trace line and trace label out of view where a layout parks them.
inline void expectLinesAndTracesParked(const Form1& f)
{
    for (const LineOverlay* line : f.Line4) {
        EXPECT_EQ(line->x1(), 1000);
        EXPECT_EQ(line->x2(), 1000);
    }
    for (const LineOverlay* line : f.Line5) {
        EXPECT_EQ(line->x1(), 1100);
        EXPECT_EQ(line->x2(), 1100);
    }
    for (const LabelOverlay* label : f.Label3)
        EXPECT_EQ(label->left(), 1200);
}
