// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Form1;

// The check boxes that build the figure up step by step.
void Check6_Click(Form1& f);          // "点Ｐ"
void Check7_Click(Form1& f);          // "∠ＡＰＢ"
void Check8_Click(Form1& f);          // "∠ＡＯＢ"
void Check2_Click(Form1& f, int i);   // "中心角" (0), "円周角" (1)
void Check5_Click(Form1& f);          // "弧ＡＢ"
void Check4_Click(Form1& f);          // "補助線"
