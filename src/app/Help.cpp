// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Help.h"

#include <vector>

#include "app/KeyAction.h"
#include "figure/Form1.h"
#include "platform/Language.h"
#include "platform/Version.h"
#include "platform/window/HelpWindow.h"

namespace {

// Composes the program's help from eight parts, each returned by its own function as translated
// text whose first line is its heading. parts() fixes their order, joined() runs them together and
// headings() picks out their first lines. showHelp() gives both results to the help window, while
// helpText() returns the joined text alone. Nothing is kept between calls: each one builds the
// parts again from the shortcut table it is given.
const FontSpec kHelpFont{Face::Gothic, 10.5, false};
constexpr int kHelpWidth = 640, kHelpHeight = 680;

// The text ends with an empty line because joined() puts nothing between two parts. A translation
// has to keep that ending, and has to keep the heading alone on the first line, where headings()
// looks for it.
std::string whatItShows()
{
    return translated(
        "Help",
        "円周角の定理\n\n"
        "円の中心Ｏと、円周上の三つの点Ａ、Ｂ、Ｐの図で、円周角の定理を確かめます。中心角"
        "∠ＡＯＢと円周角∠ＡＰＢは色のついた扇形で示され、その大きさが度で表示されます。"
        "点をどこへ動かしても、円周角は中心角の半分です。\n\n");
}

std::string dragging()
{
    return translated(
        "Help",
        "点を動かす\n"
        "・点Ｐ、Ａ、Ｂの近くでマウスの左ボタンを押し、そのまま動かすと、その点が円周に沿って"
        "動きます。角の大きさはすぐに書き直されます。\n"
        "・点Ｐを弧ＡＢの上（ＡとＢのあいだ）へ動かすと、∠ＡＰＢはＰのない反対側の弧に対する"
        "円周角になるので、中心角は反対側の角（360度からひいた大きさ）を灰色で、∠ＡＰＢと弧の帯は"
        "黒で示します。\n"
        "・円の右上の青い四角（ハンドル）を左右に動かすと、円の大きさが変わります。このとき図は"
        "初めの表示に戻り、メモも消えます。\n"
        "・右ボタンを押すと、メモを消して角の色をかき直します。\n\n");
}

std::string boxes()
{
    return translated(
        "Help",
        "チェックボックスで図を組み立てる\n"
        "・点Ｐ：点Ｐとその文字を表示します。\n"
        "・∠ＡＰＢ：弦ＰＡ、ＰＢを引き、Ｐの角に色をつけます（点Ｐを表示すると選べます）。\n"
        "・円周角：円周角の大きさを表示します（∠ＡＰＢを表示すると選べます）。\n"
        "・∠ＡＯＢ：半径ＯＡ、ＯＢを引き、中心の角に色をつけます。\n"
        "・中心角：中心角の大きさを表示します（∠ＡＯＢを表示すると選べます）。\n"
        "・弧ＡＢ：弧ＡＢに色の帯をつけます。\n"
        "・補助線：Ｐを通る直径と、その反対の端Ｃを表示します。\n"
        "・nonClear：点を動かしても前の色を消さず、通った跡を残します。\n\n");
}

std::string buttons()
{
    return translated(
        "Help",
        "ボタン\n"
        "・初期画面：図を初めの形に戻します。\n"
        "・直線：ドラッグで直線を５本まで引きます。色は赤・緑・青・黒から選び、番号の"
        "チェックを外すとその直線が消えます。\n"
        "・メモ：ドラッグで手書きのメモを書きます。色と太さ、消しゴムを選べます。メモは、点を"
        "動かしたとき（nonClear にチェックがないとき）、弧ＡＢのチェックを入れたときと外したとき、"
        "∠ＡＰＢや∠ＡＯＢのチェックが外れたとき、初期画面を押したときにも消えます。\n"
        "・方眼：25ピクセルごとの方眼を表示します。\n"
        "・跡を残す／跡を消す：今の点Ｐの位置と弦を５カ所まで残し、新しい跡から順に消します。\n"
        "・印刷：名前を入れて、画面を印刷します。\n"
        "・終了：プログラムを終わります。\n\n");
}

// The list follows the table it is given, so a shortcut added there appears here without a change.
// F11 is written out at the end because it has no entry in keyActions().
std::string shortcuts(std::span<const KeyAction> keys)
{
    std::string text = translated("Help", "キーボード\n");
    // `does` holds the untranslated Japanese words, so they are looked up here in the context
    // "Keys", the one they are marked with in the table.
    for (const KeyAction& action : keys)
        text += filledIn(translated("Help", "・%1：%2\n"),
                         {keysOf(action.shortcut), translated("Keys", action.does)});
    return text
         + translated("Help",
                      "・F11：全画面表示にする、または元に戻す（Esc でも戻ります）\n"
                      "どのボタンやチェックボックスを選んでいても使えます。\n\n");
}

std::string canvasKeys()
{
    return translated(
        "Help",
        "キーボードで図を動かす\n"
        "・Tab キーで図（キャンバス）を選ぶと、枠の色が変わり、点Ｐにだいだい色の輪がつきます。\n"
        "・p、a、b で点Ｐ、Ａ、Ｂを、r で円の大きさのハンドルを選びます。\n"
        "・→ か ↑ で選んだ点を反時計回りに1度、← か ↓ で時計回りに1度動かします。Shift を"
        "押しながらだと10度です。ハンドルでは円の半径が1ピクセル（Shift で10ピクセル）変わります。\n"
        "・メモや直線を使っているあいだは、これらのキーは図を動かしません。\n\n");
}

std::string undoing()
{
    return translated(
        "Help",
        "元に戻す・やり直す\n"
        "・「元に戻す」で最後の操作を取り消し、図、チェックボックス、角度の表示、直線、跡、メモを"
        "その操作の前のとおりに戻します。ドラッグやチェックボックスで消えたメモも戻ります。\n"
        "・一つの操作は、点Ｐ、Ａ、Ｂやハンドルのドラッグ（押してから離すまで）、矢印キーで同じ点を"
        "続けて動かした分、メモや消しゴムの一筆、直線を引くことと消すこと、跡を残すことと消すこと、"
        "チェックボックス一つ、方眼、初期画面、右ボタンです。\n"
        "・「やり直す」で、取り消した操作をもう一度行います。取り消した後に新しく操作すると、"
        "やり直せなくなります。\n"
        "・メモや直線への切り替え、ペンや色の選択、印刷、コピー、保存は取り消しません。\n\n");
}

std::string aboutTheProgram()
{
    // %1 stands in the translated text, so a translation can place the version where its grammar
    // needs it. As the last part, this one ends without an empty line.
    return filledIn(translated("Help",
                               "このプログラムについて\n"
                               "バージョン %1\n"
                               "ライセンス：GNU 一般公衆利用許諾書 バージョン3 またはそれ以降"
                               "（GPL-3.0-or-later）。このプログラムは自由に使い、配り、改良できます。"
                               "無保証です。\n"),
                    {programVersion()});
}

// The parts of the help in their order, each beginning with its heading's line.
std::vector<std::string> parts(std::span<const KeyAction> keys)
{
    // This order, not that of the functions above, decides both the running text and the list of
    // headings.
    return {whatItShows(), dragging(), boxes(), buttons(), shortcuts(keys), undoing(),
            canvasKeys(), aboutTheProgram()};
}

std::vector<std::string> headings(const std::vector<std::string>& parts)
{
    std::vector<std::string> lines;
    // The heading is cut before the first line break: "ボタン\n・初期画面…" gives "ボタン". A part without a
    // line break would be taken whole, since find() then returns npos.
    for (const std::string& part : parts)
        lines.push_back(part.substr(0, part.find('\n')));
    return lines;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += part;
    return text;
}

}  // namespace

std::string helpTitle() { return translated("Help", "使い方"); }

std::string helpText(std::span<const KeyAction> keys) { return joined(parts(keys)); }

void showHelp(Form1& f, std::span<const KeyAction> keys)
{
    // Built once and used for both arguments, so each heading matches the start of its part in the
    // text letter for letter.
    const std::vector<std::string> all = parts(keys);
    showTextWindow(f.window,
                   {helpTitle(), joined(all), kHelpFont, kHelpWidth, kHelpHeight, headings(all)});
}
