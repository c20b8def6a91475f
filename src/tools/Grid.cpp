// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Grid.h"

#include "figure/Form1.h"

namespace {

constexpr int kRows = 26, kColumns = 35, kSpacing = 25;
constexpr float kRowEnd = 875, kColumnEnd = 625;
// Created rows and columns lie beneath everything the window designs on the canvas.
constexpr int kCreatedDepth = 0;

void showGrid(Form1& f, bool shown)
{
    for (LineOverlay* row : f.Line2)
        row->setVisible(shown);
    for (LineOverlay* column : f.Line3)
        column->setVisible(shown);
    f.Command4.setBold(shown);
}

}  // namespace

void gridStartUp(Form1& f)
{
    f.Line2(0).setEnds(0, 0, kRowEnd, 0);
    f.Line2(0).setVisible(false);
    for (int k = 1; k < kRows; ++k) {
        f.Line2.add(f.gamen.addLineLike(f.Line2(0), kCreatedDepth));
        const auto y = static_cast<float>(kSpacing * k);
        f.Line2(k).setEnds(0, y, kRowEnd, y);
    }
    f.Line3(0).setEnds(0, 0, 0, kColumnEnd);
    f.Line3(0).setVisible(false);
    for (int k = 1; k < kColumns; ++k) {
        f.Line3.add(f.gamen.addLineLike(f.Line3(0), kCreatedDepth));
        const auto x = static_cast<float>(kSpacing * k);
        f.Line3(k).setEnds(x, 0, x, kColumnEnd);
    }
}

// state.gridOn keeps its value here, so the caller has to clear it for the next click to show the
// grid.
void gridReset(Form1& f) { showGrid(f, false); }

void Command4_Click(Form1& f)
{
    const bool on = f.state.gridOn == 0;
    showGrid(f, on);
    f.state.gridOn = on ? 1 : 0;
}
