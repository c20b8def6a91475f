// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPalette>

// The window's own colours for every role of every colour group: the light grey scheme the
// toolkit uses on a desktop that names none, so that a dark or coloured desktop scheme changes
// nothing. The catalogue's colours of single controls are set on top of it.
QPalette windowPalette();
