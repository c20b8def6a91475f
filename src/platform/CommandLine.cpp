// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Language.h"
#include "platform/Version.h"

namespace {

// Turns argv into a decision to open the window or to end with a status and texts, without
// printing or exiting itself. One QCommandLineParser reads the arguments; parse errors are checked
// first, then stray arguments, help and version, and the first that applies decides. The help
// joins the parser's own text to a table of the window's keys.
const QString programName = QStringLiteral("enshukaku");

QString q(const std::string& text) { return QString::fromStdString(text); }

// A text of the table of keys, marked where the table is written.
QString listed(const char* japanese) { return q(translated("CommandLine", japanese)); }

using Row = std::pair<QString, QString>;

// How many columns of a terminal the text takes: kana, kanji and the full-width forms take two.
qsizetype columnsOf(const QString& text)
{
    qsizetype columns = 0;
    for (const char32_t c : text.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF)
                       || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF)
                       || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
                       || (c >= 0xFFE0 && c <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

// Rows of two columns, the second one aligned two spaces after the widest first one.
QString columns(const std::vector<Row>& rows)
{
    qsizetype width = 0;
    for (const Row& row : rows)
        width = std::max(width, columnsOf(row.first));
    QString lines;
    for (const auto& [left, right] : rows)
        lines += QStringLiteral("  ") + left + QString(width + 2 - columnsOf(left), u' ') + right
               + u'\n';
    return lines;
}

// The help is laid out here rather than by the parser, whose own words stay English.
QString helpText(std::span<const ShortcutHelp> shortcuts)
{
    std::vector<Row> keys;
    for (const ShortcutHelp& shortcut : shortcuts)
        keys.emplace_back(listed(shortcut.keys), listed(shortcut.action));
    const std::vector<Row> options{
        {QStringLiteral("-h, --help"), q(translated("CommandLine", "このヘルプを表示して終了する"))},
        {QStringLiteral("-v, --version"),
         q(translated("CommandLine", "バージョンを表示して終了する"))},
        {QStringLiteral("--full-screen"),
         q(translated("CommandLine", "ウィンドウを全画面で開く（F11 と同じ）"))},
    };
    return q(translated("CommandLine", "使い方: %1 [オプション]")).arg(programName) + u'\n'
         + q(translated("CommandLine",
                        "円周角の定理を一つのウィンドウで見せます。円周上の点Ａ、Ｂ、Ｐを\n"
                        "動かしても、円周角ＡＰＢはいつも中心角ＡＯＢの半分です。\n"))
         + u'\n' + q(translated("CommandLine", "オプション:")) + u'\n' + columns(options) + u'\n'
         + q(translated("CommandLine", "ウィンドウのキー:")) + u'\n' + columns(keys);
}

CommandLineRequest ending(int status, const QString& output, const QString& error)
{
    return {false, status, output.toStdString(), error.toStdString()};
}

CommandLineRequest usageError(const QString& error)
{
    const QString said = q(translated("CommandLine", "%1: %2 詳しくは '%1 --help' を見てください。\n"));
    return ending(2, {}, said.arg(programName, error));
}

// What was wrong, in the user's language where the parser can say which option it was.
QString parseError(const QCommandLineParser& parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    return q(translated("CommandLine", "'%1' というオプションはありません。")).arg(unknown.first());
}

}  // namespace

CommandLineRequest readCommandLine(int argc, const char* const* argv,
                                   std::span<const ShortcutHelp> shortcuts)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);

    QCommandLineParser parser;
    // "-reverse" is one unknown option, not the letters r, e, v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    const QCommandLineOption fullScreen(QStringLiteral("full-screen"));
    parser.addOptions({help, version, fullScreen});

    if (!parser.parse(arguments))
        return usageError(parseError(parser));
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            q(translated("CommandLine", "'%1' という引数は受け付けません。"))
                .arg(parser.positionalArguments().first()));
    if (parser.isSet(help))
        return ending(0, helpText(shortcuts), {});
    if (parser.isSet(version))
        return ending(0, QStringLiteral("%1 %2\n").arg(programName, programVersion()), {});
    return {true, 0, {}, {}, parser.isSet(fullScreen)};
}
