// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Form1;

// The 25-pixel grid: 26 rows and 35 columns of light grey overlay lines.
void gridStartUp(Form1& f);     // creates the lines, all hidden
void gridReset(Form1& f);       // hides them and unbolds "方眼"
void Command4_Click(Form1& f);  // "方眼": shows or hides the grid
