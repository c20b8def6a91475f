// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <string>

#include "app/StartUp.h"
#include "figure/Form1.h"
#include "platform/CommandLine.h"
#include "platform/Language.h"
#include "platform/window/Application.h"
#include "platform/window/Window.h"

namespace {

// Both columns are translated where the help is written.
const ShortcutHelp windowKeys[] = {
    {"F11", TRANSLATABLE("CommandLine", "全画面表示の切り替え")},
    {"F1", TRANSLATABLE("CommandLine", "使い方")},
    {"Ctrl+C", TRANSLATABLE("CommandLine", "図をコピーする")},
    {"Ctrl+S", TRANSLATABLE("CommandLine", "図を保存する")},
    {"Ctrl+P", TRANSLATABLE("CommandLine", "印刷する")},
    {"Ctrl+Shift+P", TRANSLATABLE("CommandLine", "印刷のダイアログで印刷する")},
    {"Ctrl+Q", TRANSLATABLE("CommandLine", "終了する")},
    {"Ctrl+Z", TRANSLATABLE("CommandLine", "最後の操作を元に戻す")},
    {"Ctrl+Shift+Z", TRANSLATABLE("CommandLine", "取り消した操作をやり直す")},
    {"Ctrl+Y", TRANSLATABLE("CommandLine", "やり直す（Ctrl+Shift+Z と同じ）")},
    {"Tab", TRANSLATABLE("CommandLine", "次のボタンやチェックボックスへ（図もその一つ）")},
    {"p, a, b, r", TRANSLATABLE("CommandLine", "図の上で：P、A、B か半径のハンドルを選ぶ")},
    {TRANSLATABLE("CommandLine", "矢印キー"),
     TRANSLATABLE("CommandLine", "図の上で：選んだものを1度回す、または大きさを変える")},
    {TRANSLATABLE("CommandLine", "Shift+矢印キー"), TRANSLATABLE("CommandLine", "同じことを10ずつ")},
};

}  // namespace

int main(int argc, char** argv)
{
    // Set before the command line is read, so that the texts put together there, such as the help
    // with windowKeys, can be in the language meant for the terminal.
    speakUsersLanguage(Audience::Terminal);
    const CommandLineRequest request = readCommandLine(argc, argv, windowKeys);
    // Both texts are written whether or not a window follows; an empty one prints nothing.
    std::fputs(request.standardOutput.c_str(), stdout);
    std::fputs(request.standardError.c_str(), stderr);
    if (!request.openWindow)
        return request.exitStatus;

    // Asked before the Application is made, so that a missing display ends in this message and
    // exit status 2 instead of reaching the toolkit's start-up.
    if (!Application::displayAvailable()) {
        const std::string message = translated(
            "CommandLine",
            "enshukaku: 画面が見つかりません。WAYLAND_DISPLAY で Wayland のコンポジター"
            "（qt6-wayland が要ります）を、または DISPLAY で X の画面を指定してください\n");
        std::fputs(message.c_str(), stderr);
        return 2;
    }
    // From here on the texts are for the window. This has to precede openForm1(), which already
    // translates the window's caption.
    speakUsersLanguage(Audience::Window);
    // The toolkit sees the program's name only: its own options on our command line were
    // refused above, and its environment variables still reach it.
    int toolkitArgc = 1;
    Application application(toolkitArgc, argv);
    Window window(1014, 700, 0xC0FFC0);
    // The handlers hold references to this form, so it is kept until main ends. Locals are
    // destroyed in reverse order: the form goes first, then the window, then the application.
    const auto form = openForm1(window);
    // The window is shown only now, when the controls are wired and the figure has been reset to
    // its initial state.
    if (request.fullScreen)
        window.showFullScreen();
    else
        window.show();
    return application.run();
}
