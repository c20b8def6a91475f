// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPainter>
#include <QPointF>
#include <QTextItem>

// Draws `item` with its baseline starting at `at`, the characters of the Windows Latin code
// page (ASCII letters, digits, "°" and the like) in a Latin face and the others in the item's
// own font, each run where and as wide as the item lays it out.
//
// The PostScript that print systems make of a page for a PostScript printer (or a queue that
// prints into PDF files) holds a font's Latin characters and its others as two fonts of one
// name; Ghostscript then keeps one of them only as shapes, with no characters behind them.
// Faces of their own keep both as text. Where the machine has no Latin face, or the item has no
// Latin characters, the item is drawn as it is.
void drawLatinApart(QPainter& painter, const QPointF& at, const QTextItem& item);
