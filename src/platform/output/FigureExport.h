// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/output/FigureFormat.h"
#include "platform/output/WholeFile.h"

class Canvas;

// The figure as it leaves the window: the drawing area of the canvas with every overlay it
// shows but those kept out of exports, rendered anew from what the canvas holds at twice the
// window's size, never enlarged from the screen.

// The figure on the clipboard as an image.
void copyToClipboard(Canvas& canvas);

// Writes the figure into the file through writeWholeFile: whole or not at all, a failure with
// its reason. PNG: the image with its resolution recorded so that it prints at the window's
// size; SVG and PDF: overlays as shapes and text over the canvas image, stored without loss,
// on one page the size of the drawing area.
FileOutcome saveFigure(Canvas& canvas, const FigurePath& file);
