// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Form1;

// Up to five straight lines in colour, one per slot "1" to "5", drawn as rubber bands.
void Command5_Click(Form1& f);            // "直線": the straight-line mode on or off
void Option2_Click(Form1& f, int colour);  // line colour choice 0..3
void Check1_Click(Form1& f, int slot);     // a slot box; unticking removes its line
void straightLineDown(Form1& f, float x, float y);
void straightLineMove(Form1& f, float x, float y);
void straightLineUp(Form1& f, float x, float y);
// The slot boxes were brought back as they were: the next line takes the lowest free slot, and
// with none free the straight-line mode ends, as it does after the fifth line.
void followTheSlots(Form1& f);
