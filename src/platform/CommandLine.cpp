// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>

#include "platform/Version.h"

namespace {

// Turns argv into a decision to open the window or to end with a status and texts, without
// printing or exiting itself. One QCommandLineParser reads the arguments; parse errors are checked
// first, then stray arguments, help and version, and the first that applies decides. The help
// joins the parser's own text to a table of the window's keys.
const QString programName = QStringLiteral("enshukaku");

const QString description = QStringLiteral(
    "Shows the inscribed angle theorem in one window: drag the points A, B and P on\n"
    "the circle, and the inscribed angle APB always reads half the central angle AOB.");

QString keysSection(std::span<const ShortcutHelp> shortcuts)
{
    // The longest key text sets the column: with keys of 6 and 12 characters, both are padded to
    // 14, and each action follows 16 characters with the indent.
    qsizetype width = 0;
    for (const ShortcutHelp& shortcut : shortcuts)
        width = std::max(width, QString::fromUtf8(shortcut.keys).size());
    QString text = QStringLiteral("\nKeys in the window:\n");
    for (const ShortcutHelp& shortcut : shortcuts)
        text += QStringLiteral("  ") + QString::fromUtf8(shortcut.keys).leftJustified(width + 2)
              + QString::fromUtf8(shortcut.action) + u'\n';
    return text;
}

// The parser's usage line names the program by the path it was started with, or, before any
// application object exists, by a placeholder: the help names it as it is installed.
QString helpText(const QCommandLineParser& parser, std::span<const ShortcutHelp> shortcuts)
{
    // Only the first line is swapped; the slice begins at its line break, so the new usage line
    // needs none.
    const QString text = parser.helpText();
    return QStringLiteral("Usage: %1 [options]").arg(programName)
         + text.sliced(text.indexOf(u'\n')) + keysSection(shortcuts);
}

CommandLineRequest ending(int status, const QString& output, const QString& error)
{
    return {false, status, output.toStdString(), error.toStdString()};
}

CommandLineRequest usageError(const QString& error)
{
    // Both texts go in with one arg call, so a '%1' typed by the user and quoted in the error is
    // not replaced in turn.
    return ending(2, {}, QStringLiteral("%1: %2 See '%1 --help'.\n").arg(programName, error));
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
    parser.setApplicationDescription(description);
    const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
    const QCommandLineOption version({"v", "version"}, "Show the version and exit.");
    parser.addOptions({help, version});

    // parse() only records an error, whereas process() would print it and exit by itself.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // Checked before the options, so '--help extra' ends with status 2 and not with the help.
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(help))
        return ending(0, helpText(parser, shortcuts), {});
    if (parser.isSet(version))
        return ending(0, QStringLiteral("%1 %2\n").arg(programName, programVersion()), {});
    return {true, 0, {}, {}};
}
