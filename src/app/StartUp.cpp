// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUp.h"

#include "app/Accessibility.h"
#include "app/Catalogue.h"
#include "app/Keys.h"

#include "display/DisplayToggles.h"
#include "figure/Form1.h"
#include "figure/Lesson.h"
#include "figure/Procedures.h"
#include "interact/KeySteps.h"
#include "interact/PointerHandlers.h"
#include "platform/Language.h"
#include "platform/window/Application.h"
#include "print/PrintWithName.h"
#include "tools/Grid.h"
#include "tools/MemoPen.h"
#include "tools/StraightLines.h"
#include "tools/Traces.h"

void Form1_Load(Form1& f)
{
    f.window.setCaption(translated("Window", "円周角の定理　　 by Morvane"));
    // The window and the canvas measure in pixels throughout.
    gridStartUp(f);
    f.Label5(CentralAngle).setVisible(false);
    f.Label6(CentralAngle).setVisible(false);
    f.Label5(InscribedAngle).setVisible(false);
    f.Label6(InscribedAngle).setVisible(false);
    f.Line1(DiameterPC).setVisible(false);
    f.Label2(LetterC).setVisible(false);
    f.state.penColor = palette::red;
    f.Option1(NarrowRed).select();
    f.Option2(LineRed).select();
    ResetFigure(f);
}

void Command1_Click(Form1& f) { ResetFigure(f); }

namespace {

// A handler of the user's events, after which what changed of the lesson is one step of its
// history; handlers it runs on the way (a box that a box unticks) are part of that step.
template <class Handler>
auto step(Form1& f, Handler handler)
{
    return [&f, handler](auto... event) {
        f.history.begin();
        handler(event...);
        if (f.history.end())
            settleHistory(f);
    };
}

}  // namespace

void wireHandlers(Form1& f)
{
    // A screen reader can press a button while the canvas keeps the focus: the keys follow a
    // reset and a change of mode.
    f.Command1.onClick(step(f, [&f] {
        Command1_Click(f);
        followTheMode(f);
    }));
    f.Command2.onClick([] { Application::end(); });
    f.Command3.onClick(step(f, [&f] {
        Command3_Click(f);
        followTheMode(f);
    }));
    f.Command4.onClick(step(f, [&f] { Command4_Click(f); }));
    f.Command5.onClick(step(f, [&f] {
        Command5_Click(f);
        followTheMode(f);
    }));
    f.Command6.onClick([&f] { Command6_Click(f); });
    f.Command7.onClick(step(f, [&f](int i) { Command7_Click(f, i); }));
    f.Check1.onClick(step(f, [&f](int i) { Check1_Click(f, i); }));
    f.Option1.onClick(step(f, [&f](int i) { Option1_Click(f, i); }));
    f.Option2.onClick(step(f, [&f](int i) { Option2_Click(f, i); }));

    f.Check2.onClick(step(f, [&f](int i) { Check2_Click(f, i); }));
    f.Check3.onClick(step(f, [] {}));
    f.Check4.onClick(step(f, [&f] { Check4_Click(f); }));
    f.Check5.onClick(step(f, [&f] { Check5_Click(f); }));
    f.Check6.onClick(step(f, [&f] { Check6_Click(f); }));
    f.Check7.onClick(step(f, [&f] { Check7_Click(f); }));
    f.Check8.onClick(step(f, [&f] { Check8_Click(f); }));

    f.gamen.onPointerDown(
        step(f, [&f](int button, float x, float y) { gamen_MouseDown(f, button, x, y); }));
    // The focus ring follows its point wherever the pointer moves it. A movement alone is no
    // step: a drag is one from its press to its release.
    f.gamen.onPointerMove([&f](int button, float x, float y) {
        gamen_MouseMove(f, button, x, y);
        placeFocusRing(f);
    });
    // The fifth straight line ends the straight-line mode.
    f.gamen.onPointerUp(step(f, [&f](int button, float x, float y) {
        gamen_MouseUp(f, button, x, y);
        followTheMode(f);
    }));
    f.gamen.onKey([&f](CanvasKey key, bool shift) {
        f.history.begin();
        const bool taken = gamen_KeyDown(f, key, shift);
        if (f.history.end())
            settleHistory(f, stepDirection(key) != 0 ? f.keyTarget : drag::nothing);
        return taken;
    });
    f.gamen.onFocus([&f](CanvasFocus change) { gamen_Focus(f, change); });
    wireShortcuts(f);
}

std::unique_ptr<Form1> openForm1(Window& window)
{
    std::unique_ptr<Form1> form = buildForm1(window);
    prepareAccessibility(*form);
    wireHandlers(*form);
    Form1_Load(*form);
    startHistory(*form);
    return form;
}
