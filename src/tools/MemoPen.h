// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Form1;

// The memo pen and eraser: freehand strokes drawn into the canvas image.
void Command3_Click(Form1& f);             // "メモ": the memo mode on or off
void Option1_Click(Form1& f, int choice);  // pen or eraser choice 0..7
void memoPenDown(Form1& f);
void memoPenMove(Form1& f, float x, float y);
void memoPenUp(Form1& f);
