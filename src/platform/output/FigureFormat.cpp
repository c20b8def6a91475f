// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output/FigureFormat.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Settles a figure's path and format together: a known ending in the typed name wins over the
// chosen format, whose ending is added only when none matches.
constexpr std::array kFormats{FigureFormat::Png, FigureFormat::Svg, FigureFormat::Pdf};

bool endsWithIgnoringCase(const std::string& text, const std::string& ending)
{
    // The length is compared first, so that the backward walk never runs past the start of `text`.
    return text.size() >= ending.size()
        && std::equal(ending.rbegin(), ending.rend(), text.rbegin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a))
                   == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

const char* endingOf(FigureFormat format)
{
    switch (format) {
    case FigureFormat::Svg:
        return ".svg";
    case FigureFormat::Pdf:
        return ".pdf";
    case FigureFormat::Png:
        break;
    }
    return ".png";
}

FigurePath figurePathFor(const std::string& typed, FigureFormat chosen)
{
    for (FigureFormat format : kFormats) {
        if (endsWithIgnoringCase(typed, endingOf(format)))
            return {typed, format};
    }
    // An unknown ending stays: "a.jpg" with Pdf chosen becomes "a.jpg.pdf".
    return {typed + endingOf(chosen), chosen};
}
