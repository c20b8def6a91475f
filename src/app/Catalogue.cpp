// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Catalogue.h"

#include <string>

#include "platform/Language.h"

namespace {

// Lays out the whole lesson window: every control around the canvas and every overlay on it gets
// its place, font, colours and caption here. Small helpers turn such values into a ControlSpec,
// which the window makes a control from, or into an overlay added to the canvas at a fixed depth;
// others build the arrays of similar items. buildForm1 calls them all and gathers the results in
// one Form1. Control places are in window coordinates and overlay places in the canvas's own. The
// form only refers to what the window and canvas created, so both must outlive it.
constexpr Rgb kWindowGreen = 0xC0FFC0;
const FontSpec kDefault{Face::Default, 9, false};
const FontSpec kGothic12{Face::Gothic, 12, false};
const FontSpec kGothic12Bold{Face::Gothic, 12, true};
const FontSpec kGothic14Bold{Face::Gothic, 14.25, true};
const FontSpec kGothicNote{Face::Gothic, 8.25, false};
const FontSpec kGothicReadout{Face::Gothic, 27.75, false};
const FontSpec kGothicDegree{Face::Gothic, 20.25, true};
const FontSpec kMinchoLetter{Face::Mincho, 21.75, true};
const FontSpec kMinchoNumber{Face::Mincho, 9.75, true};

// The stacking of the overlays, bottom first: a larger depth lies above a smaller one.
// Depths start above 0, where the grid lines created at start-up lie.
namespace depth {
// The depths run from 10 to 55 without a gap, so an overlay put in between means renumbering all
// those above it. The number after the underscore is the index in the form's array, not the
// stacking order: of the letters, Ｂ (index 2) lies lowest at 11, Ａ at 12 and Ｐ at 13. Three names
// stand for a whole range, because the code that fills those arrays adds the index to them.
constexpr int Shape2 = 10, Label2_2 = 11, Label2_1 = 12, Label2_0 = 13;
constexpr int Line1_0 = 14, Line1_1 = 15, Line1_2 = 16;
constexpr int Line4_0 = 17;  // .. Line4(4) = 21
constexpr int Label2_3 = 22, Line2_0 = 23, Line3_0 = 24, Label7 = 25, Shape1 = 26;
constexpr int Line1_3 = 27, Line1_4 = 28, Label2_4 = 29;
constexpr int Line5_0 = 30;   // .. Line5(9) = 39
constexpr int Label3_0 = 40;  // .. Label3(9) = 49
constexpr int Shape3 = 50, Shape4 = 51, Shape5 = 52, Shape6_0 = 53, Shape6_1 = 54;
constexpr int FocusRing = 55;
}  // namespace depth

// The values are given by position, so their order must follow that of ControlSpec's fields. Both
// colours stay unset. The buttons use this directly; the other controls go through onGreen.
ControlSpec plain(std::string caption, Rect place, FontSpec font = kDefault)
{
    return {std::move(caption), place, font, std::nullopt, std::nullopt, Align::Left, false};
}

// Gives check boxes, option buttons and labels an explicit background of the window's green, which
// plain leaves unset.
ControlSpec onGreen(std::string caption, Rect place, FontSpec font = kDefault)
{
    ControlSpec s = plain(std::move(caption), place, font);
    s.background = kWindowGreen;
    return s;
}

ControlSpec label(std::string caption, Rect place, FontSpec font, Align align, bool autoSize)
{
    ControlSpec s = onGreen(std::move(caption), place, font);
    s.align = align;
    s.autoSize = autoSize;
    return s;
}

// Changes a copy of a finished spec, so it can wrap any of the helpers above.
ControlSpec coloured(ControlSpec s, Rgb text, std::optional<Rgb> background = std::nullopt)
{
    s.text = text;
    // Assigning an empty optional would wipe the background that `s` came with. Label10 names only
    // its red text and so keeps the green from onGreen, while Label1 passes 0x008000 and replaces
    // it.
    if (background)
        s.background = background;
    return s;
}

// Only the left and top of `place` are used; its width and height have no effect on the label.
// {616, 208, 21, 29} puts the corner at (616, 208).
LabelOverlay& letter(Canvas& canvas, int depth, const std::string& caption, Rect place,
                     FontSpec font = kMinchoLetter)
{
    LabelOverlay& l = canvas.addLabel(depth, {font, 0x000000, 0xFFFFFF});
    l.setCaption(caption);
    l.setCorner(static_cast<float>(place.left), static_cast<float>(place.top));
    return l;
}

// Unlike letter, this uses all four values of `place`: they become the bounds of the shape.
ShapeOverlay& shape(Canvas& canvas, int depth, ShapeOverlay::Style style, Rect place)
{
    ShapeOverlay& s = canvas.addShape(depth, style);
    s.setBounds(static_cast<float>(place.left), static_cast<float>(place.top),
                static_cast<float>(place.width), static_cast<float>(place.height));
    return s;
}

// An orange ring above everything, apart from every colour of the figure; shown only while
// the canvas has the focus.
ShapeOverlay& focusRing(Canvas& canvas)
{
    ShapeOverlay& ring = shape(canvas, depth::FocusRing,
                               {ShapeOverlay::Form::CircleOutline, 0xFF8000, 3, 0}, {0, 0, 25, 25});
    ring.setVisible(false);
    return ring;
}

LineOverlay& line(Canvas& canvas, int depth, Rgb colour, int width, float x1, float y1, float x2,
                  float y2)
{
    LineOverlay& l = canvas.addLine(depth, colour, width);
    l.setEnds(x1, y1, x2, y2);
    return l;
}

ControlArray<CheckBox> slotBoxes(Window& w)
{
    ControlArray<CheckBox> boxes;
    // Index i carries the caption i + 1, so slot "1" is Check1(0). The boxes stand 32 apart and
    // are 25 wide: the first spans 408 to 433 and the second begins at 440.
    for (int i = 0; i < 5; ++i)
        boxes.add(w.addCheckBox(onGreen(std::to_string(i + 1), {408 + 32 * i, 24, 25, 17})));
    return boxes;
}

// The index of an option is its place in `captions`: 0 red, 1 green, 2 blue, 3 black. Reordering
// the captions changes which colour an index stands for to the rest of the program.
ControlArray<OptionButton> lineColours(Window& w)
{
    ControlArray<OptionButton> options;
    const std::string captions[] = {translated("Window", "赤"), translated("Window", "緑"),
                                    translated("Window", "青"), translated("Window", "黒")};
    for (int i = 0; i < 4; ++i)
        options.add(w.addOption(onGreen(captions[i], {408 + 40 * i, 8, 33, 17})));
    return options;
}

ControlArray<OptionButton> penChoices(Window& w)
{
    ControlArray<OptionButton> options;
    const std::string captions[] = {translated("Window", "赤"), translated("Window", "緑"),
                                    translated("Window", "青"), translated("Window", "消しゴム")};
    // Indices 0 to 3 are the lower row of thin pens and 4 to 7 the upper row of wide ones,
    // matching the two Label4 captions beside them. The tab order and the screen reader's
    // descriptions rely on this split. For i = 6 the column is 2 and the top 8, so the wide blue
    // pen stands at (760, 8).
    for (int i = 0; i < 8; ++i) {
        const int column = i % 4;
        const int top = i < 4 ? 24 : 8;
        // The last column holds the eraser, whose caption is longer than the colours'.
        const int width = column == 3 ? 81 : 57;
        options.add(w.addOption(onGreen(captions[column], {680 + 40 * column, top, width, 17})));
    }
    return options;
}

// Ten labels in one array: 0 to 4 are the letters and 5 to 9 their numbers, so trace n has its
// letter at n and its number at n + 5. For n = 2 the letter stands at (656, 136) with depth 42,
// and its number "3" at (672, 152) with depth 47, 16 pixels right and down. The letters must all
// be added before the first number, or the indices no longer pair up.
ControlArray<LabelOverlay> traceLabels(Canvas& c)
{
    ControlArray<LabelOverlay> labels;
    const int lettersLeft[] = {584, 616, 656, 688, 728};
    const int numbersLeft[] = {600, 632, 672, 704, 744};
    for (int n = 0; n < 5; ++n)
        labels.add(letter(c, depth::Label3_0 + n, "Ｐ", {lettersLeft[n], 136, 21, 29}));
    for (int n = 0; n < 5; ++n)
        labels.add(letter(c, depth::Label3_0 + 5 + n, std::to_string(n + 1),
                          {numbersLeft[n], 152, 8, 13}, kMinchoNumber));
    return labels;
}

// A row of upright lines, all from y1 to y2. Line k has index k, depth firstDepth + k and x =
// firstX + step * k. Line5 with ten lines from 688 in steps of 8 ends at x = 760 and depth 39,
// just below the first trace label at 40; a larger count would run into the depths of other
// overlays.
ControlArray<LineOverlay> lineRow(Canvas& c, int firstDepth, int count, Rgb colour, int width,
                                  float firstX, float step, float y1, float y2)
{
    ControlArray<LineOverlay> lines;
    for (int k = 0; k < count; ++k) {
        const float x = firstX + step * static_cast<float>(k);
        lines.add(line(c, firstDepth + k, colour, width, x, y1, x, y2));
    }
    return lines;
}

}  // namespace

std::unique_ptr<Form1> buildForm1(Window& w)
{
    // The canvas comes first because every overlay below is added to it. It ends at x = 894, left
    // of the column of controls that starts at 912.
    Canvas& c = w.addCanvas(16, 56, 878, 630, 0xFFFFFF);
    const ShapeOverlay::Style dot{ShapeOverlay::Form::FilledCircle, 0x000000, 1, 0x000000};
    const ShapeOverlay::Style redDot{ShapeOverlay::Form::FilledCircle, 0xFF0000, 1, 0xFF0000};

    // A plain `new` is needed since designated initialisers cannot be passed through
    // std::make_unique. They must keep the order in which Form1 declares its members, and they run
    // in that order, so it is also the order in which controls are created. Check2, Label5 and
    // Label6 share their indices: 0 is the central angle with its readout and degree sign, 1 the
    // inscribed angle. Label2 holds Ｐ, Ａ, Ｂ, O and Ｃ as 0 to 4.
    auto form = std::unique_ptr<Form1>(new Form1{
        .state = {},
        .window = w,
        .gamen = c,
        .Label1 = w.addLabel(coloured(label(translated("Window", "円周角", "the window's title"),
                                            {24, 8, 99, 33}, {Face::Gothic, 24, true},
                                            Align::Left, true),
                                      0x00FF00, 0x008000)),
        .Command1 = w.addButton(plain(translated("Window", "初期画面"), {152, 8, 81, 33}, kGothic12)),
        .Command6 = w.addButton(plain(translated("Window", "印刷"), {256, 16, 57, 25}, kGothic12)),
        .Command5 = w.addButton(plain(translated("Window", "直線"), {344, 8, 57, 33}, kGothic12)),
        .Option2 = lineColours(w),
        .Check1 = slotBoxes(w),
        .Command3 = w.addButton(plain(translated("Window", "メモ"), {584, 8, 57, 33}, kGothic12)),
        .Label4 = {&w.addLabel(label(translated("Window", "太字"), {648, 10, 24, 12}, kDefault,
                                     Align::Left, true)),
                   &w.addLabel(label(translated("Window", "細字"), {648, 27, 24, 12}, kDefault,
                                     Align::Left, true))},
        .Option1 = penChoices(w),
        .Command4 = w.addButton(plain(translated("Window", "方眼"), {928, 8, 65, 33}, kGothic12)),

        .Check6 = w.addCheckBox(
            onGreen(translated("Window", "点Ｐ"), {912, 64, 89, 17}, kGothic14Bold)),
        .Check7 = w.addCheckBox(
            onGreen(translated("Window", "∠ＡＰＢ"), {912, 96, 89, 17}, kGothic14Bold)),
        .Check2 = {&w.addCheckBox(onGreen(translated("Window", "中心角"), {912, 248, 73, 25},
                                          kGothic12Bold)),
                   &w.addCheckBox(onGreen(translated("Window", "円周角"), {912, 128, 73, 25},
                                          kGothic12Bold))},
        .Label5 = {&w.addLabel(label("33", {944, 272, 38, 37}, kGothicReadout, Align::Right, true)),
                   &w.addLabel(label("33", {944, 152, 38, 37}, kGothicReadout, Align::Right, true))},
        .Label6 = {&w.addLabel(label("°", {984, 272, 9, 17}, kGothicDegree, Align::Left, false)),
                   &w.addLabel(label("°", {984, 152, 17, 17}, kGothicDegree, Align::Left, false))},
        .Check8 = w.addCheckBox(
            onGreen(translated("Window", "∠ＡＯＢ"), {912, 208, 89, 25}, kGothic14Bold)),
        .Check5 = w.addCheckBox(
            onGreen(translated("Window", "弧ＡＢ"), {912, 328, 81, 20}, kGothic14Bold)),
        .Label10 = w.addLabel(coloured(label(translated("Window", "メモは消去される"),
                                             {920, 350, 81, 17}, kGothicNote, Align::Centre,
                                             false),
                                       0xFF0000)),
        .Label8 = w.addLabel(label(translated("Window", "５カ所まで"), {912, 390, 81, 17},
                                   kGothicNote, Align::Centre, false)),
        .Command7 = {&w.addButton(plain(translated("Window", "跡を残す"), {912, 400, 81, 33},
                                        kGothic12)),
                     &w.addButton(plain(translated("Window", "跡を消す"), {912, 464, 81, 33},
                                        kGothic12))},
        .Label9 = w.addLabel(label(translated("Window", "新しい跡から順に"), {912, 453, 81, 17},
                                   kGothicNote, Align::Left, false)),
        .Check4 = w.addCheckBox(
            onGreen(translated("Window", "補助線"), {912, 528, 89, 25}, kGothic14Bold)),
        .Check3 = w.addCheckBox(onGreen(translated("Window", "nonClear"), {920, 600, 73, 25})),
        .Command2 = w.addButton(plain(translated("Window", "終了"), {912, 656, 81, 33}, kGothic12)),

        .Shape1 = shape(c, depth::Shape1, {ShapeOverlay::Form::CircleOutline, 0x000000, 1, 0},
                        {464, 336, 57, 41}),
        .Shape2 = shape(c, depth::Shape2, {ShapeOverlay::Form::CircleOutline, 0x000000, 4, 0},
                        {296, 408, 89, 89}),
        .Shape3 = shape(c, depth::Shape3,
                        {ShapeOverlay::Form::FilledSquare, 0x0000FF, 1, 0x0000FF}, {632, 72, 8, 8}),
        .Shape4 = shape(c, depth::Shape4, redDot, {456, 472, 9, 9}),
        .Shape5 = shape(c, depth::Shape5, dot, {456, 504, 9, 9}),
        .Shape6 = {&shape(c, depth::Shape6_0, dot, {448, 544, 9, 9}),
                   &shape(c, depth::Shape6_1, dot, {488, 544, 9, 9})},
        .FocusRing = focusRing(c),
        .Label2 = {&letter(c, depth::Label2_0, "Ｐ", {616, 208, 21, 29}),
                   &letter(c, depth::Label2_1, "Ａ", {664, 208, 24, 29}),
                   &letter(c, depth::Label2_2, "Ｂ", {712, 208, 22, 29}),
                   &letter(c, depth::Label2_3, "O", {760, 208, 23, 29}),
                   &letter(c, depth::Label2_4, "Ｃ", {712, 248, 23, 29})},
        .Label3 = traceLabels(c),
        .Label7 = [&]() -> LabelOverlay& {
            // Made here and not by letter, because it starts without a caption and with text and
            // background both white. The lambda lets it be placed within the initialiser list.
            LabelOverlay& name = c.addLabel(depth::Label7, {kGothic12, 0xFFFFFF, 0xFFFFFF});
            name.setCorner(8, 8);
            return name;
        }(),
        .Line1 = {&line(c, depth::Line1_0, 0x0000FF, 3, 592, 352, 592, 424),
                  &line(c, depth::Line1_1, 0x0000FF, 3, 608, 352, 608, 424),
                  &line(c, depth::Line1_2, 0xFF0000, 3, 624, 352, 624, 424),
                  &line(c, depth::Line1_3, 0x000000, 4, 640, 392, 640, 464),
                  &line(c, depth::Line1_4, 0x000000, 4, 656, 392, 656, 464)},
        .Line2 = {&line(c, depth::Line2_0, 0xC0C0C0, 1, 688, 352, 744, 352)},
        .Line3 = {&line(c, depth::Line3_0, 0xC0C0C0, 1, 712, 376, 712, 424)},
        .Line4 = lineRow(c, depth::Line4_0, 5, 0xFF0000, 4, 592, 16, 480, 552),
        .Line5 = lineRow(c, depth::Line5_0, 10, 0x008000, 3, 688, 8, 504, 600),
    });
    // The pupil's name, the eraser's outline and the radius handle belong to the lesson and its
    // controls, not to the figure.
    c.keepOutOfExports(form->Label7);
    // These marks need the finished form, through which the overlays are reached by name.
    c.keepOutOfExports(form->Shape1);
    c.keepOutOfExports(form->Shape3);
    // The keyboard's focus ring belongs to the screen alone.
    c.showOnScreenOnly(form->FocusRing);
    return form;
}
