// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/Description.h"

#include <cmath>

#include "figure/Form1.h"

namespace {

std::string wholeDegrees(double angle)
{
    const long degrees = (std::lround(angle) % 360 + 360) % 360;
    return std::to_string(degrees) + "°";
}

void tell(std::string& text, const std::string& item)
{
    text += text.empty() ? item : "、" + item;
}

// What the arrow keys move: a point by its letter, or the radius.
std::string pickOf(const Form1& f)
{
    switch (f.keyTarget) {
    case drag::pointA:
        return "点" + f.Label2(LetterA).caption();
    case drag::pointB:
        return "点" + f.Label2(LetterB).caption();
    case drag::handle:
        return "半径";
    default:
        return "点" + f.Label2(LetterP).caption();
    }
}

}  // namespace

std::string figureDescription(const Form1& f)
{
    const FigureState& s = f.state;
    std::string text;
    tell(text, "半径 " + std::to_string(std::lround(s.radius)));
    const struct {
        const LabelOverlay& letter;
        double angle;
    } points[] = {{f.Label2(LetterP), s.angP}, {f.Label2(LetterA), s.angA},
                  {f.Label2(LetterB), s.angB}, {f.Label2(LetterC), s.angP + 180}};
    for (const auto& point : points) {
        if (point.letter.visible())
            tell(text, "点" + point.letter.caption() + " " + wholeDegrees(point.angle));
    }
    // Each readout under the caption of the box that shows it.
    for (int i = 0; i < f.Label5.count(); ++i) {
        if (f.Label5(i).visible())
            tell(text, f.Check2(i).caption() + " " + f.Label5(i).caption() + "°");
    }
    if (f.keyFocus && figureMode(s))
        tell(text, "矢印キー: " + pickOf(f));
    return text;
}

void describeFigure(Form1& f)
{
    f.gamen.setAccessibleDescription(figureDescription(f));
    // A readout is heard with its degree sign while shown; hidden, it gives only its kind.
    for (int i = 0; i < f.Label5.count(); ++i) {
        Label& readout = f.Label5(i);
        readout.setAccessibleName(readout.visible() ? readout.caption() + "°"
                                                    : f.Check2(i).caption());
    }
}
