// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Chooses the language of the program's texts and looks the texts up. The environment gives the
// wanted languages, the catalogue files on disk the available ones, and the first match goes to
// `speak`, which loads its catalogue into one shared record. `translated` and `language` read that
// record at each call, so a text fetched before a change of language keeps its old wording. Qt's
// own texts need an application object: a language chosen before it exists reaches them through a
// later `speakInTheToolkit`.
const std::string kSourceLanguage = "ja";

// "en_US.UTF-8@euro" → "en_US"; C and POSIX name no language.
std::string languageCode(std::string locale)
{
    // Without either mark the search gives npos and the whole string stays. "C.UTF-8" becomes "C"
    // here, so the next line finds no language in it.
    locale = locale.substr(0, locale.find_first_of(".@"));
    return locale == "C" || locale == "POSIX" ? std::string() : locale;
}

std::string withoutRegion(const std::string& code) { return code.substr(0, code.find('_')); }

// The translations beside the program: installed, in the share folder beside its bin folder;
// in the build tree, in the build's own share folder, where the program finds it below
// itself and the tests and benchmarks one folder up.
QString translationsFolder()
{
    // Resolving the link in /proc finds the real executable even when it was started through a
    // symbolic link, and needs no QCoreApplication.
    const QDir programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString below = QStringLiteral("share/enshukaku/translations");
    for (const QString& folder : {programFolder.filePath(QStringLiteral("../") + below),
                                  programFolder.filePath(below)}) {
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    return {};
}

// The name must keep the prefix and suffix that `installedLanguages` searches for and cuts off.
QString catalogueName(const std::string& language)
{
    return QStringLiteral("enshukaku_%1.qm").arg(QString::fromStdString(language));
}

std::vector<std::string> installedLanguages()
{
    std::vector<std::string> languages;
    const QString folder = translationsFolder();
    if (folder.isEmpty())
        return languages;
    for (const QString& file :
         QDir(folder).entryList({QStringLiteral("enshukaku_*.qm")}, QDir::Files)) {
        // "enshukaku_pt_BR.qm" loses 10 characters in front and 3 behind, leaving "pt_BR"; the
        // name filter above ensures that both parts are there.
        const QString code = file.sliced(10).chopped(3);  // "enshukaku_" … ".qm"
        languages.push_back(code.toStdString());
    }
    return languages;
}

struct Speaking {
    std::string language = kSourceLanguage;
    std::unique_ptr<QTranslator> ours;     // absent while Japanese is spoken
    std::unique_ptr<QTranslator> toolkit;  // the toolkit's own texts, once the application is
};

Speaking& speaking()
{
    static Speaking now;
    return now;
}

// The toolkit's own dialogs and buttons speak the language too, where its translations are
// installed.
void speakInTheToolkit(Speaking& now)
{
    if (!QCoreApplication::instance())
        return;
    // The former translator is taken out before the assignment below destroys it. If the new one
    // fails to load, none is installed and the toolkit keeps its built-in texts.
    if (now.toolkit)
        QCoreApplication::removeTranslator(now.toolkit.get());
    now.toolkit = std::make_unique<QTranslator>();
    if (now.toolkit->load(QStringLiteral("qtbase_") + QString::fromStdString(now.language),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(now.toolkit.get());
}

}  // namespace

std::string translated(const char* context, const char* japanese, const char* which)
{
    const Speaking& now = speaking();
    if (now.ours) {
        const QString text = now.ours->translate(context, japanese, which);
        // A text the catalogue does not hold comes back empty, so gaps in a translation show the
        // Japanese.
        if (!text.isEmpty())
            return text.toStdString();
    }
    return japanese;
}

std::string filledIn(const std::string& text, std::initializer_list<std::string> arguments)
{
    // In one pass: an argument's own "%2" stays as it is.
    const std::vector<std::string> given(arguments);
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The difference is stored unsigned: a character below '0' wraps to a huge number and
        // fails the range test. A "%" at the very end gives 0 and is copied as it stands.
        const std::size_t number = at + 1 < text.size() ? text[at + 1] - '0' : 0;
        // With the arguments "a" and "b", "%2/%1 %3" becomes "b/a %3": a number without an
        // argument stays in the text. Only one digit is read, so "%10" is the first argument
        // followed by "0".
        if (text[at] == '%' && number >= 1 && number <= given.size()) {
            filled += given[number - 1];
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

std::vector<std::string> wantedLanguages(const std::function<const char*(const char*)>& getenv)
{
    const auto value = [&](const char* name) {
        // An unset variable gives null, from which no string may be built; as an empty string it
        // is passed over like one set to nothing.
        const char* text = getenv(name);
        return std::string(text ? text : "");
    };
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty())
            break;
    }
    std::vector<std::string> wanted;
    const std::string localeLanguage = languageCode(locale);
    if (localeLanguage.empty())
        return wanted;
    const std::string list = value("LANGUAGE");
    // The bound includes the list's size so that the last entry is read; `begin` then moves past
    // it and ends the loop. "de::en" gives "de" and "en", and an empty list takes one pass that
    // adds nothing.
    for (std::size_t begin = 0; begin <= list.size();) {
        const std::size_t end = std::min(list.find(':', begin), list.size());
        const std::string code = languageCode(list.substr(begin, end - begin));
        if (!code.empty())
            wanted.push_back(code);
        begin = end + 1;
    }
    wanted.push_back(localeLanguage);
    return wanted;
}

std::string spokenLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& available, Audience audience)
{
    for (const std::string& code : wanted) {
        // Both forms of one wanted code are tried before the next code. With "fr_CA" and "en_US"
        // wanted and only "en" available, "fr_CA", "fr" and "en_US" fail and "en" is returned.
        for (const std::string& candidate : {code, withoutRegion(code)}) {
            if (candidate == kSourceLanguage
                || std::find(available.begin(), available.end(), candidate) != available.end())
                return candidate;
        }
    }
    return audience == Audience::Terminal ? "en" : kSourceLanguage;
}

void speakUsersLanguage(Audience audience)
{
    speak(spokenLanguage(wantedLanguages(std::getenv), installedLanguages(), audience));
}

void speak(const std::string& language)
{
    Speaking& now = speaking();
    now.language = language;
    // The old catalogue goes first, so that Japanese, or a language whose catalogue fails to load,
    // leaves `translated` giving the texts as written.
    now.ours.reset();
    if (language != kSourceLanguage) {
        auto catalogue = std::make_unique<QTranslator>();
        if (catalogue->load(catalogueName(language), translationsFolder()))
            now.ours = std::move(catalogue);
    }
    speakInTheToolkit(now);
}

void speakInTheToolkit() { speakInTheToolkit(speaking()); }

std::string language() { return speaking().language; }
