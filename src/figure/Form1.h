// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "figure/FigureState.h"
#include "figure/History.h"
#include "platform/canvas/Canvas.h"
#include "platform/window/ControlArray.h"
#include "platform/window/Controls.h"
#include "platform/window/Window.h"

// The members of the window's arrays by the part each plays.
enum FigureLine : int { RadiusOA, RadiusOB, DiameterPC, ChordPA, ChordPB };  // in Line1
enum FigureLetter : int { LetterP, LetterA, LetterB, LetterO, LetterC };     // in Label2
enum ChordEndMarker : int { MarkerA, MarkerB };                              // in Shape6
enum ShownAngle : int { CentralAngle, InscribedAngle };  // in Check2, Label5 and Label6
enum TraceButton : int { LeaveTraces, EraseTraces };                         // in Command7
// In Option1: the narrow pens in the lower row, the wide ones above them.
enum PenOption : int {
    NarrowRed, NarrowGreen, NarrowBlue, NarrowEraser, WideRed, WideGreen, WideBlue, WideEraser
};
enum LineColourOption : int { LineRed, LineGreen, LineBlue, LineBlack };  // in Option2

// The window: its state record and every named control and overlay on it, under the names
// the window gives them. The window's layout builds it; the handlers work on it.
struct Form1 {
    FigureState state;
    Window& window;
    Canvas& gamen;

    // Top row: tools.
    Label& Label1;
    Button& Command1;  // "初期画面"
    Button& Command6;  // "印刷"
    Button& Command5;  // "直線"
    ControlArray<OptionButton> Option2;  // line colours
    ControlArray<CheckBox> Check1;       // straight-line slots
    Button& Command3;  // "メモ"
    ControlArray<Label> Label4;
    ControlArray<OptionButton> Option1;  // pen choices
    Button& Command4;  // "方眼"

    // Right-hand column: display switches, readouts, traces, exit.
    CheckBox& Check6;  // "点Ｐ"
    CheckBox& Check7;  // "∠ＡＰＢ"
    ControlArray<CheckBox> Check2;  // "中心角", "円周角"
    ControlArray<Label> Label5;     // central and inscribed readouts
    ControlArray<Label> Label6;     // their degree signs
    CheckBox& Check8;  // "∠ＡＯＢ"
    CheckBox& Check5;  // "弧ＡＢ"
    Label& Label10;
    Label& Label8;
    ControlArray<Button> Command7;  // "跡を残す", "跡を消す"
    Label& Label9;
    CheckBox& Check4;  // "補助線"
    CheckBox& Check3;  // "nonClear"
    Button& Command2;  // "終了"

    // Overlays on the canvas.
    ShapeOverlay& Shape1;  // eraser cursor
    ShapeOverlay& Shape2;  // circle outline
    ShapeOverlay& Shape3;  // radius handle
    ShapeOverlay& Shape4;  // marker of P
    ShapeOverlay& Shape5;  // marker of O
    ControlArray<ShapeOverlay> Shape6;  // markers of A and B
    ShapeOverlay& FocusRing;            // around the point the keys move
    ControlArray<LabelOverlay> Label2;  // letters Ｐ, Ａ, Ｂ, O, Ｃ
    ControlArray<LabelOverlay> Label3;  // trace letters and numbers
    LabelOverlay& Label7;               // name for printing
    ControlArray<LineOverlay> Line1;    // OA, OB, diameter, PA, PB
    ControlArray<LineOverlay> Line2;    // horizontal grid lines
    ControlArray<LineOverlay> Line3;    // vertical grid lines
    ControlArray<LineOverlay> Line4;    // straight lines
    ControlArray<LineOverlay> Line5;    // trace lines

    // The stroke width of the chosen pen, kept apart from the painter's drawing width.
    int penWidth = 3;
    // What the keys move while the canvas has the focus (a drag target), and whether it has.
    std::int16_t keyTarget = drag::pointP;
    bool keyFocus = false;
    // The lesson's steps, for undo and redo.
    History history{};
};
