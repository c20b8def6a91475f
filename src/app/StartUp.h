// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

class Window;

struct Form1;

// The load handler: prepares the canvas and the controls and ends with ResetFigure.
void Form1_Load(Form1& f);
// "初期画面": back to the initial figure.
void Command1_Click(Form1& f);
// Connects every control's click and the canvas's pointer, key and focus events to their
// handlers.
void wireHandlers(Form1& f);
// Builds the window's controls on `window`, wires them and runs the load handler.
std::unique_ptr<Form1> openForm1(Window& window);
