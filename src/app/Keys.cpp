// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Keys.h"

#include "app/Help.h"
#include "app/UndoRedo.h"
#include "figure/Form1.h"
#include "platform/Language.h"
#include "print/FigureOut.h"
#include "print/PrintChoosing.h"

// One table ties each shortcut to its words for the help and to its handler; wireShortcuts()
// registers its entries with the window, and the help key passes the same table to showHelp(). It
// is built on the first call and lives until the program ends, so references to it stay valid. The
// lambda for the help calls keyActions() only when it runs, by which time the table is complete.
const std::vector<KeyAction>& keyActions()
{
    // The keys that stand for buttons click them, as the user would.
    static const std::vector<KeyAction> actions{
        {Shortcut::Undo, TRANSLATABLE("Keys", "元に戻す（最後の操作を取り消す）"), undoLastStep},
        {Shortcut::Redo, TRANSLATABLE("Keys", "やり直す（取り消した操作をもう一度行う）"),
         redoNextStep},
        {Shortcut::Copy, TRANSLATABLE("Keys", "図をコピーする（画像として貼り付けられます）"),
         copyFigure},
        {Shortcut::Save, TRANSLATABLE("Keys", "図を PNG、SVG、PDF のファイルに保存する"),
         saveFigureAs},
        {Shortcut::Print, TRANSLATABLE("Keys", "印刷する（「印刷」ボタンと同じ）"),
         [](Form1& f) { f.Command6.click(); }},
        {Shortcut::PrintChoosing,
         TRANSLATABLE("Keys", "プリンターや部数を選び、プレビューを見てから印刷する"),
         printChoosingPrinter},
        {Shortcut::Help, TRANSLATABLE("Keys", "この「使い方」を開く"),
         [](Form1& f) { showHelp(f, keyActions()); }},
        {Shortcut::Quit, TRANSLATABLE("Keys", "終了する（「終了」ボタンと同じ）"),
         [](Form1& f) { f.Command2.click(); }},
    };
    return actions;
}

void wireShortcuts(Form1& f)
{
    // The handler's pointer is copied into the callback, but the form is held by reference and has
    // to outlive every call of it.
    for (const KeyAction& action : keyActions())
        onShortcut(f.window, action.shortcut, [&f, handler = action.handler] { handler(f); });
}
