// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QPainter>
#include <QPicture>

// Plays `picture` on `painter` as it would be played there directly, but flat: without any
// transparency, every colour and image that is not opaque, or is painted at an opacity below
// one, laid onto `backdrop` first; and without shadings, every gradient filled in its middle
// colour. Print systems turn a page with transparency into one image, and shadings into
// images of their own, on the way to many printers; a flat page keeps its text and lines.
// Images go in lossless.
//
// Text goes in as it was painted, or with its Latin characters in a face of their own
// (drawLatinApart) for a page that is to become PostScript.
enum class LatinText { AsPainted, Apart };
void playFlat(QPainter& painter, const QPicture& picture, const QColor& backdrop,
              LatinText latin = LatinText::AsPainted);
