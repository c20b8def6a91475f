// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Form1;

// Traces of P: up to five records of where P stood, with the chords to A and B.
// Button 0 "跡を残す" leaves one; any other "跡を消す" erases the newest.
void Command7_Click(Form1& f, int index);
