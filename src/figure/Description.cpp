// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/Description.h"

#include <cmath>

#include "figure/Form1.h"
#include "platform/Language.h"

namespace {

// Puts the figure into words for screen readers. figureDescription() strings together the radius,
// the angles of the points whose letters are visible, the visible readouts and, with the keyboard
// focus on the canvas, what the arrow keys move. describeFigure() gives the canvas a function that
// composes this text when called, but sets the readouts' names at once, so those go stale unless
// it is run again after a change.
std::string wholeDegrees(double angle)
{
    // Rounding comes before wrapping, so 359.6 becomes 360 and then 0, never "360°". Adding 360
    // handles negative angles, whose remainder in C++ is negative: -40 gives 320.
    const long degrees = (std::lround(angle) % 360 + 360) % 360;
    return std::to_string(degrees) + "°";
}

void tell(std::string& text, const std::string& item)
{
    // The separator goes before every item but the first, so the text never starts or ends with
    // one.
    text += text.empty() ? item : translated("Description", "、") + item;
}

// What the arrow keys move: a point by its letter, or the radius.
std::string pickOf(const Form1& f)
{
    switch (f.keyTarget) {
    case drag::pointA:
        return translated("Description", "点Ａ");
    case drag::pointB:
        return translated("Description", "点Ｂ");
    case drag::handle:
        return translated("Description", "半径");
    default:
        return translated("Description", "点Ｐ");
    }
}

}  // namespace

std::string readoutKind(int readout)
{
    return readout == CentralAngle ? translated("Description", "中心角")
                                   : translated("Description", "円周角");
}

std::string figureDescription(const Form1& f)
{
    const FigureState& s = f.state;
    std::string text;
    const std::string radius = std::to_string(std::lround(s.radius));
    tell(text, filledIn(translated("Description", "半径 %1"), {radius}));
    // Ｃ has no angle of its own in the state: it lies opposite Ｐ, so Ｐ at 200 gives 380, which
    // wholeDegrees() turns into 20°.
    const struct {
        const LabelOverlay& letter;
        std::string name;
        double angle;
    } points[] = {{f.Label2(LetterP), translated("Description", "点Ｐ"), s.angP},
                  {f.Label2(LetterA), translated("Description", "点Ａ"), s.angA},
                  {f.Label2(LetterB), translated("Description", "点Ｂ"), s.angB},
                  {f.Label2(LetterC), translated("Description", "点Ｃ"), s.angP + 180}};
    for (const auto& point : points) {
        if (point.letter.visible())
            tell(text, point.name + " " + wholeDegrees(point.angle));
    }
    // Each readout by its kind, as the box that shows it is named.
    for (int i = 0; i < f.Label5.count(); ++i) {
        if (f.Label5(i).visible())
            tell(text, readoutKind(i) + " " + f.Label5(i).caption() + "°");
    }
    // In the other modes the arrow keys don't move the figure, so nothing is said of them even
    // with the focus here.
    if (f.keyFocus && figureMode(s))
        tell(text, filledIn(translated("Description", "矢印キー: %1"), {pickOf(f)}));
    return text;
}

void describeFigure(Form1& f)
{
    f.gamen.setAccessibleDescription([&f] { return figureDescription(f); });
    // A readout is heard with its degree sign while shown; hidden, it gives only its kind.
    for (int i = 0; i < f.Label5.count(); ++i) {
        Label& readout = f.Label5(i);
        readout.setAccessibleName(readout.visible() ? readout.caption() + "°"
                                                    : readoutKind(i));
    }
}
