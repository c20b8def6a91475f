// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>

#include "platform/Geometry.h"

// The Qt font for a face of the window: the named face where the machine has it, else an
// installed proportional Japanese face of the same kind.
QFont qtFont(const FontSpec& wanted);
