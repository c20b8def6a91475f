// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/FigureFormat.h"

class Canvas;

// The figure as it leaves the window: the drawing area of the canvas with every overlay it
// shows but those kept out of exports, rendered anew from what the canvas holds at twice the
// window's size, never enlarged from the screen.

// The figure on the clipboard as an image.
void copyToClipboard(Canvas& canvas);

enum class SaveFailure {
    None,        // the file was written whole
    NoFolder,    // the folder named does not exist
    ReadOnly,    // the folder takes no new files
    NotWritten,  // the file could not be written whole, a full disk for one
};

// Writes the figure into the file, whole or not at all: a file that was there before stays as
// it was unless the new one was written completely. PNG: the image with its resolution
// recorded so that it prints at the window's size; SVG and PDF: overlays as shapes and text
// over the canvas image, on one page the size of the drawing area.
SaveFailure saveFigure(Canvas& canvas, const FigurePath& file);
