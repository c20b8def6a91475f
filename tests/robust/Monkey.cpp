// SPDX-License-Identifier: GPL-3.0-or-later
#include "robust/Monkey.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTest>
#include <array>
#include <cmath>

#include "figure/Form1.h"
#include "interact/PointerHandlers.h"
#include "platform/canvas/CanvasWidget.h"
#include "print/PrintWithName.h"

namespace {

// Gives 0 to n - 1 and takes one draw from the generator; n must not be zero, as the remainder
// would be undefined. Since a seed fixes the whole sequence, a call added or removed anywhere
// changes every event after it for that seed.
unsigned below(std::mt19937& random, unsigned n) { return random() % n; }

// The window's own size, at which it shows its layout at a factor of one.
constexpr int kDesignWidth = 1014;
constexpr int kDesignHeight = 700;

// Every number of the state, in one row, to tell whether an event changed any of it.
std::vector<double> numbersOf(const FigureState& s)
{
    // The row is only compared with another one from here, so the order is free. A NaN counts as a
    // change, because it is unequal even to itself.
    return {s.ox,       s.oy,       s.radius,   s.angP,       s.angA,     s.angB,
            s.px,       s.py,       s.ax,       s.ay,         s.bx,       s.by,
            s.turnsA,   s.turnsB,   s.handleX,  s.handleY,    double(s.dragTarget),
            s.memoMode, s.penDown,  s.lineMode, s.lineDrawing, s.lineSlot, s.penColor,
            s.lineColor, s.gridOn,  double(s.traceCount), s.lastX, s.lastY};
}

// What a click on a control can change of the control itself.
int settingOf(const Control& control)
{
    if (const auto* box = dynamic_cast<const CheckBox*>(&control))
        return box->value();
    if (const auto* option = dynamic_cast<const OptionButton*>(&control))
        return option->selected() ? 1 : 0;
    // A plain button has no setting of its own, so before and after compare equal.
    return 0;
}

void clickAsTheUser(Control& control)
{
    // What is neither a Button nor a CheckBox is cast unchecked to OptionButton. A new kind of
    // control put into controls_ needs its own branch here first.
    if (auto* button = dynamic_cast<Button*>(&control))
        button->click();
    else if (auto* box = dynamic_cast<CheckBox*>(&control))
        box->click();
    else
        static_cast<OptionButton&>(control).click();
}

std::string at(float x, float y) { return " at " + std::to_string(x) + "," + std::to_string(y); }

Qt::MouseButton qtButton(int code)
{
    // The codes are single bits: 1 is left, 2 is right, and any other value, in practice 4, is
    // middle.
    return code == 1 ? Qt::LeftButton : code == 2 ? Qt::RightButton : Qt::MiddleButton;
}

}  // namespace

std::string RandomDialogs::askText(const std::string&, const std::string&)
{
    static const std::array<const char*, 8> names = {
        "", "", "山田　花子", "<img src=x>", "<b>太字</b>&amp;", "a\r\nb\tc", "😀🍣",
        "ながいなまえながいなまえながいなまえながいなまえながいなまえながいなまえ"};
    return names[below(random_, names.size())];
}

std::string RandomDialogs::askSavePath(const std::string&, const std::string&)
{
    switch (below(random_, 3)) {
    case 0:
        // An empty path plays the user cancelling the dialog.
        return {};
    case 1:
        return scratchPdf_;
    default:
        return unwritablePdf_;
    }
}

PrintOutcome RandomPrinter::printOnDefaultPrinter(const WindowPage&)
{
    // The cast relies on the outcomes being numbered 0, 1 and 2; one added after them would not be
    // drawn until the bound grows.
    return static_cast<PrintOutcome>(below(random_, 3));
}

FileOutcome RandomPrinter::saveAsPdf(const WindowPage& page, const std::string& path)
{
    // Nothing is drawn here: whether the save succeeds depends on the path that askSavePath handed
    // out.
    return system_.saveAsPdf(page, path);
}

// Members are initialised in the order of their declaration, which matters here: random_ must
// exist before dialogs_ and printer_ keep references to it, and scratch_ before its paths are
// taken. All share the one generator, so the seed settles the dialogs' answers too. The unwritable
// path names a folder that is never created.
Monkey::Monkey(Form1& f, unsigned seed, MonkeyHabits habits)
    : f_(f),
      random_(seed),
      habits_(habits),
      dialogs_(random_, scratch_.filePath("page.pdf").toStdString(),
               scratch_.filePath("no-such-folder/page.pdf").toStdString()),
      printer_(random_)
{
    // Command6 is left out because print() drives it with the random dialogs and printer. The
    // order decides which control a drawn index means, in the failure message as well as in the
    // click.
    controls_ = {&f.Command1, &f.Command2, &f.Command3, &f.Command4, &f.Command5,
                 &f.Check3,   &f.Check4,   &f.Check5,   &f.Check6,   &f.Check7,   &f.Check8};
    controls_.insert(controls_.end(), f.Command7.begin(), f.Command7.end());
    controls_.insert(controls_.end(), f.Check1.begin(), f.Check1.end());
    controls_.insert(controls_.end(), f.Check2.begin(), f.Check2.end());
    controls_.insert(controls_.end(), f.Option1.begin(), f.Option1.end());
    controls_.insert(controls_.end(), f.Option2.begin(), f.Option2.end());
}

// Mostly on or near the canvas; now and then far beyond it.
float Monkey::coordinate(float low, float high)
{
    // Of 20 draws, 14 fall within 20 units of the range and 4 within 300. The other 2 ignore the
    // range and give a power of ten from 1,000 to 1,000,000,000, with either sign.
    const unsigned where = below(random_, 20);
    std::uniform_real_distribution<float> on(low - 20, high + 20), near(low - 300, high + 300);
    if (where < 14)
        return on(random_);
    if (where < 18)
        return near(random_);
    const float far = std::pow(10.0f, static_cast<float>(3 + below(random_, 7)));
    return below(random_, 2) ? far : -far;
}

void Monkey::send(int type, float x, float y, Qt::MouseButton button)
{
    CanvasWidget& widget = f_.gamen.widget();
    // x and y are in layout units, so they are scaled by the window's factor and then moved past
    // the widget's frame. At a factor of 2 with the contents starting at (1, 1), the point (100,
    // 50) becomes (201, 101).
    const QPointF at =
        QPointF(widget.contentsRect().topLeft()) + QPointF(x, y) * f_.window.factor();
    const Qt::KeyboardModifiers modifiers =
        below(random_, 8) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
    // Qt reports the buttons held after the event, so callers update held_ before they call: a
    // press already includes its button, a release no longer does.
    QMouseEvent event(static_cast<QEvent::Type>(type), at, widget.mapToGlobal(at), button, held_,
                      modifiers);
    QCoreApplication::sendEvent(&widget, &event);
}

void Monkey::pointerEvent()
{
    const float x = coordinate(0, static_cast<float>(f_.gamen.width()));
    const float y = coordinate(0, static_cast<float>(f_.gamen.height()));
    // Six in ten are movements, two ask for a press and two for a release. A press of a button
    // already held turns into its release, while a release may also come for a button that was
    // never pressed.
    const unsigned kind = below(random_, 10);
    const int code = 1 << below(random_, 3);
    const Qt::MouseButton button = qtButton(code);
    if (kind < 6) {
        last_ = "move" + at(x, y);
        send(QEvent::MouseMove, x, y, Qt::NoButton);
    } else if (kind < 8 && !(held_ & button)) {
        held_ |= button;
        last_ = "press " + std::to_string(code) + at(x, y);
        send(QEvent::MouseButtonPress, x, y, button);
    } else {
        held_ &= ~button;
        last_ = "release " + std::to_string(code) + at(x, y);
        send(QEvent::MouseButtonRelease, x, y, button);
    }
}

// The handlers straight, with any combination of buttons, as no single toolkit event sends.
void Monkey::handlerCall()
{
    // Each of the three button bits is on or off, so 5 means codes 1 and 4 together. held_ stays
    // as it was, so the next toolkit event may report other buttons than this call did.
    const int buttons = static_cast<int>(below(random_, 8));
    const float x = coordinate(0, static_cast<float>(f_.gamen.width()));
    const float y = coordinate(0, static_cast<float>(f_.gamen.height()));
    last_ = "handler " + std::to_string(buttons) + at(x, y);
    switch (below(random_, 3)) {
    case 0:
        gamen_MouseDown(f_, buttons, x, y);
        break;
    case 1:
        gamen_MouseMove(f_, buttons, x, y);
        break;
    default:
        gamen_MouseUp(f_, buttons, x, y);
        break;
    }
}

// A left press where a drag begins: on P, A, B or the radius handle, give or take a little.
void Monkey::pressNearAPoint()
{
    const FigureState& s = f_.state;
    const std::array<std::pair<double, double>, 4> points = {
        std::pair{s.px, s.py}, {s.ax, s.ay}, {s.bx, s.by}, {s.handleX, s.handleY}};
    // The points are read from the state at this moment, so the press follows the figure wherever
    // earlier events moved it. Each axis strays by up to 6, about 8.5 along the diagonal.
    const auto [px, py] = points[below(random_, 4)];
    std::uniform_real_distribution<float> jitter(-6, 6);
    const float x = static_cast<float>(px) + jitter(random_);
    const float y = static_cast<float>(py) + jitter(random_);
    held_ |= Qt::LeftButton;
    last_ = "press 1 near a point" + at(x, y);
    send(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
}

void Monkey::clickAControl()
{
    const std::size_t index = below(random_, static_cast<unsigned>(controls_.size()));
    Control& control = *controls_[index];
    // Noted before the click, so that a failure raised during it already names this control.
    last_ = "click on control " + std::to_string(index) + " \"" + control.caption() + "\"";
    if (control.enabled()) {
        clickAsTheUser(control);
        return;
    }
    last_ += " (disabled)";
    // Both snapshots must be taken before the click. The expectations are non-fatal, so the run
    // goes on after a broken one.
    const std::vector<double> before = numbersOf(f_.state);
    const int setting = settingOf(control);
    clickAsTheUser(control);
    EXPECT_EQ(numbersOf(f_.state), before) << "a disabled control changed the figure";
    EXPECT_EQ(settingOf(control), setting) << "a disabled control took the click";
}

// A key as the keyboard sends it to the canvas, once Tab has brought it the focus: a pick or
// a step, with Shift now and then; or Tab on to the next control.
void Monkey::canvasKey()
{
    CanvasWidget& canvas = f_.gamen.widget();
    QWidget& window = *canvas.window();
    if (!window.isActiveWindow()) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << "the window cannot take the keys";
    }
    // Bringing the focus back uses up this event; a key follows only when a later call finds the
    // canvas focused.
    if (!canvas.hasFocus()) {
        last_ = "tab onto the canvas";
        canvas.setFocus(Qt::TabFocusReason);
        return;
    }
    static constexpr std::array<Qt::Key, 9> keys = {Qt::Key_P,    Qt::Key_A,     Qt::Key_B,
                                                    Qt::Key_R,    Qt::Key_Left,  Qt::Key_Right,
                                                    Qt::Key_Up,   Qt::Key_Down,  Qt::Key_Tab};
    const Qt::Key key = keys[below(random_, keys.size())];
    // Tab goes without Shift, which would turn it backwards, and then takes no draw for it.
    const bool shift = key != Qt::Key_Tab && below(random_, 3) == 0;
    last_ = "key " + QKeySequence(key).toString().toStdString() + (shift ? " with Shift" : "");
    QTest::keyClick(&canvas, key, shift ? Qt::ShiftModifier : Qt::NoModifier);
}

// Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y, typed into the window whatever has the focus.
void Monkey::undoOrRedo()
{
    QWidget& window = *f_.gamen.widget().window();
    if (!window.isActiveWindow()) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << "the window cannot take the keys";
    }
    static constexpr std::array<std::pair<Qt::Key, Qt::KeyboardModifiers::Int>, 3> keys = {{
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_Y, Qt::ControlModifier},
    }};
    const auto [key, modifiers] = keys[below(random_, keys.size())];
    // Key and modifiers combined in one number make the text name the whole shortcut, such as
    // Ctrl+Shift+Z.
    last_ = "key " + QKeySequence(static_cast<int>(key) | modifiers).toString().toStdString();
    // No widget may have the focus, in which case the window itself receives the key.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &window, key, Qt::KeyboardModifiers(modifiers));
}

void Monkey::print()
{
    last_ = "print";
    if (f_.Command6.enabled())
        Command6_Click(f_, dialogs_, printer_);
}

// The window made as large as shows the layout at a factor from a half to two, whole or not,
// now and then with room to spare beside or beneath it; full screen switched on with F11 and
// left with Esc.
void Monkey::resizeWindow()
{
    QWidget& window = *f_.gamen.widget().window();
    if (!window.isActiveWindow()) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << "the window cannot take the keys";
    }
    // Full screen is always left at the next call, while a normal window enters it one time in
    // six.
    if (window.isFullScreen() || below(random_, 6) == 0) {
        last_ = window.isFullScreen() ? "Esc" : "F11";
        QTest::keyClick(&window, window.isFullScreen() ? Qt::Key_Escape : Qt::Key_F11);
        // The pending resize has to be handled first, or the factor noted next could still be the
        // old one.
        QCoreApplication::processEvents();
        last_ += ", at " + std::to_string(f_.window.factor());
        return;
    }
    static constexpr std::array<double, 3> exact = {0.5, 1, 2};
    std::uniform_real_distribution<double> between(0.5, 2);
    const double factor = below(random_, 4) == 0 ? exact[below(random_, exact.size())]
                                                 : between(random_);
    const unsigned spare = below(random_, 6);
    // One draw decides both, so the window gets spare width or spare height, never the two
    // together.
    const int wider = spare == 0 ? static_cast<int>(below(random_, 300)) : 0;
    const int taller = spare == 1 ? static_cast<int>(below(random_, 200)) : 0;
    // A factor of 0.75 gives 760.5 by 525, rounded to 761 by 525 before any spare room is added.
    const QSize size(static_cast<int>(std::lround(kDesignWidth * factor)) + wider,
                     static_cast<int>(std::lround(kDesignHeight * factor)) + taller);
    last_ = "resize to " + std::to_string(size.width()) + "x" + std::to_string(size.height());
    window.resize(size);
    QCoreApplication::processEvents();
    last_ += ", at " + std::to_string(f_.window.factor());
}

void Monkey::act()
{
    // The habit is tested before the draw, so a monkey without it uses up no number here and keeps
    // its sequence.
    if (habits_.undoes && below(random_, 25) == 0) {
        undoOrRedo();
        return;
    }
    // With 5 resizes and 20 keys, draws 0 to 4 resize, 5 to 24 press a key, and the rest go on to
    // the mix below. A sum of 100 or more would shut the mix out.
    if (habits_.resizes + habits_.keys > 0) {
        const unsigned habit = below(random_, 100);
        if (habit < habits_.resizes) {
            resizeWindow();
            return;
        }
        if (habit < habits_.resizes + habits_.keys) {
            canvasKey();
            return;
        }
    }
    // The shares in a hundred are 55 pointer events, 7 handler calls, 8 presses near a point, 21
    // clicks and 8 keys. The last one prints only one time in ten, about once in a thousand, and
    // otherwise clicks a control.
    const unsigned kind = below(random_, 100);
    if (kind < 55)
        pointerEvent();
    else if (kind < 62)
        handlerCall();
    else if (kind < 70)
        pressNearAPoint();
    else if (kind < 91)
        clickAControl();
    else if (kind < 99)
        canvasKey();
    else if (below(random_, 10) == 0)
        print();
    else
        clickAControl();
}
