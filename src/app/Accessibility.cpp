// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Accessibility.h"

#include <vector>

#include "figure/Description.h"
#include "figure/Form1.h"
#include "platform/Language.h"
#include "platform/window/TabStops.h"

namespace {

template <class T>
void append(std::vector<T*>& order, const ControlArray<T>& array, int first, int last)
{
    for (int i = first; i <= last; ++i)
        order.push_back(&array(i));
}

// The pens as the eye reads them: the upper, wide row first.
std::vector<OptionButton*> penOrder(Form1& f)
{
    std::vector<OptionButton*> order;
    append(order, f.Option1, 4, 7);
    append(order, f.Option1, 0, 3);
    return order;
}

std::vector<OptionButton*> lineColourOrder(Form1& f)
{
    return {f.Option2.begin(), f.Option2.end()};
}

std::vector<Control*> visualOrder(Form1& f)
{
    std::vector<Control*> order = {&f.Command1, &f.Command6, &f.Command5};
    for (OptionButton* colour : lineColourOrder(f))
        order.push_back(colour);
    for (CheckBox* slot : f.Check1)
        order.push_back(slot);
    order.push_back(&f.Command3);
    for (OptionButton* pen : penOrder(f))
        order.push_back(pen);
    order.insert(order.end(),
                 {&f.Command4, &f.Check6, &f.Check7, &f.Check2(InscribedAngle), &f.Check8,
                  &f.Check2(CentralAngle), &f.Check5, &f.Command7(LeaveTraces),
                  &f.Command7(EraseTraces), &f.Check4, &f.Check3, &f.Command2});
    return order;
}

}  // namespace

void prepareAccessibility(Form1& f)
{
    f.window.setTabOrder(visualOrder(f));
    // The figure lies between the top row and the column that builds it up.
    putInTabOrderAfter(f.Command4, f.gamen);
    makeOptionSet(lineColourOrder(f));
    makeOptionSet(penOrder(f));
    f.gamen.setAccessibleName(translated("Description", "円と点Ａ、Ｂ、Ｐの図"));
    // The boxes that show the readouts are named by their kinds, where their captions are
    // too short to tell them apart.
    for (int i = 0; i < f.Check2.count(); ++i)
        f.Check2(i).setAccessibleName(readoutKind(i));
    // Each readout's name carries its degree sign.
    for (Label* sign : f.Label6)
        sign->hideFromScreenReaders();
    // The two pen rows share their captions; the row tells a screen reader which is which.
    for (int i = 0; i < f.Option1.count(); ++i)
        f.Option1(i).setAccessibleDescription(
            i < WideRed ? translated("Window", "細字") : translated("Window", "太字"));
}
