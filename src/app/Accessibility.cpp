// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Accessibility.h"

#include <vector>

#include "figure/Form1.h"

namespace {

template <class T>
void append(std::vector<Control*>& order, const ControlArray<T>& array, int first, int last)
{
    for (int i = first; i <= last; ++i)
        order.push_back(&array(i));
}

std::vector<Control*> visualOrder(Form1& f)
{
    std::vector<Control*> order = {&f.Command1, &f.Command6, &f.Command5};
    append(order, f.Option2, 0, 3);
    append(order, f.Check1, 0, 4);
    order.push_back(&f.Command3);
    append(order, f.Option1, 4, 7);  // the upper, wide pen row first
    append(order, f.Option1, 0, 3);
    order.insert(order.end(), {&f.Command4, &f.Check6, &f.Check7, &f.Check2(1), &f.Check8,
                               &f.Check2(0), &f.Check5, &f.Command7(0), &f.Command7(1),
                               &f.Check4, &f.Check3, &f.Command2});
    return order;
}

}  // namespace

void prepareAccessibility(Form1& f)
{
    f.window.setTabOrder(visualOrder(f));
    f.gamen.setAccessibleName("円と点Ａ、Ｂ、Ｐの図");
    // The two pen rows share their captions; the row tells a screen reader which is which.
    for (int i = 0; i < f.Option1.count(); ++i)
        f.Option1(i).setAccessibleDescription(i < 4 ? "細字" : "太字");
}
