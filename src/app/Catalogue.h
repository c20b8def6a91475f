// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include "figure/Form1.h"

// Builds the window as designed: every control and overlay at its place, with its caption,
// font and colours, visible, enabled and unticked. Start-up then prepares it.
std::unique_ptr<Form1> buildForm1(Window& window);
