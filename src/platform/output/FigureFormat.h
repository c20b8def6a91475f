// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The kinds of file the figure can be saved as.
enum class FigureFormat { Png, Svg, Pdf };

struct FigurePath {
    std::string path;
    FigureFormat format;
};

// The ending of a file of that format, with its dot: ".png", ".svg", ".pdf".
const char* endingOf(FigureFormat format);

// The file a typed name stands for: a name ending in ".png", ".svg" or ".pdf" (in any case)
// is saved in that format; any other name gets the ending of `chosen`, the file type picked
// in the dialog, added.
FigurePath figurePathFor(const std::string& typed, FigureFormat chosen);
