// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <functional>
#include <optional>

#include "platform/Geometry.h"

// The Qt font for a face of the window: the named face where the machine has it, else an
// installed proportional Japanese face of the same kind. A FontSpec's points are meant at 96
// dots per inch, so the font is `points × 96/72 × factor` pixels of the window's layout high
// whatever the desktop's DPI; every other property is set too, so that no desktop font shows
// through.
QFont qtFont(const FontSpec& wanted, double factor = 1);
// The same font for a paint device of `deviceDpi` logical dots per inch (a file, an image, a
// page), on which it is as many of the device's pixels high as it is of the layout's on the
// window at factor one, whatever the screen's DPI.
QFont qtFontOn(const FontSpec& wanted, double deviceDpi);

// `font` in a face of Latin letters alone, of its kind (a serif beside a mincho face, a sans
// serif beside a gothic one) and at the weight of the face it is drawn in: nothing where the
// machine has none.
std::optional<QFont> latinFace(const QFont& font);

// The font-family list under which a document outside the program (an SVG file) names the
// text of a font whose first family is `family`: the face the machine really shows it in,
// then the generic family of its kind, serif for Mincho and sans-serif for the others.
QString documentFontFamilies(const QString& family);

// Runs `meanwhile` while the machine's font configuration is read on a thread of its own. The
// toolkit reads it on first sight of a font, after it has connected to the display; the two
// take about as long, so the window is up sooner when they overlap.
void readFontConfigurationDuring(const std::function<void()>& meanwhile);
