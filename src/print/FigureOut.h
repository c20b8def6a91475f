// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "print/PdfName.h"

class Dialogs;
class FigureSaveDialog;
struct Form1;

// Ctrl+C: the figure as it stands onto the clipboard, as an image twice the window's size,
// without the eraser outline, the radius handle and the pupil's name, which belongs to the
// printed page.
void copyFigure(Form1& f);

// Ctrl+S: asks for a file and saves the same figure in it as PNG, SVG or PDF. A file that
// cannot be written is told with its path; nothing on the window changes either way.
void saveFigureAs(Form1& f);
// The same with the dialogs given.
void saveFigureAs(Form1& f, FigureSaveDialog& ask, Dialogs& dialogs);

// The name offered for the figure's file: "円周角_2026-12-22.png".
std::string figureFileName(CalendarDay day);
