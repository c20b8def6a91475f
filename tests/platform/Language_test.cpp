// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Language.h"
#include "support/Speaking.h"

namespace {

using Languages = std::vector<std::string>;

// Takes the place of the process's environment with getenv's way of answering, so a case sees only
// the variables it lists and not the machine's own. The pointer it gives leads into the map, and
// holds only while this object lives and the entry stays unchanged.
struct Environment {
    std::map<std::string, std::string> variables;
    const char* operator()(const char* name) const
    {
        const auto found = variables.find(name);
        // Null means not set, while a variable set to "" gives an empty string. The case with an
        // empty LC_ALL depends on the two being told apart here.
        return found == variables.end() ? nullptr : found->second.c_str();
    }
};

struct WantedCase {
    const char* what;
    std::map<std::string, std::string> variables;
    Languages wanted;
};

TEST(WantedLanguages, AreReadAsDesktopProgramsReadThem)
{
    // The expected lists are in order of preference. With LANGUAGE "fr:en_GB" and LANG
    // "ja_JP.UTF-8", the entries between the colons come first, then the locale without its
    // encoding: fr, en_GB, ja_JP.
    const WantedCase cases[] = {
        {"nothing set", {}, {}},
        {"LANG alone", {{"LANG", "en_US.UTF-8"}}, {"en_US"}},
        {"a modifier", {{"LANG", "de_DE.UTF-8@euro"}}, {"de_DE"}},
        {"the C locale", {{"LANG", "C.UTF-8"}}, {}},
        {"POSIX", {{"LANG", "POSIX"}}, {}},
        {"LC_MESSAGES before LANG", {{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}},
         {"en_GB"}},
        {"LC_ALL before both",
         {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}},
         {"ja_JP"}},
        {"an empty LC_ALL is not set", {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, {"en_US"}},
        {"LANGUAGE comes first", {{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "fr:en_GB"}},
         {"fr", "en_GB", "ja_JP"}},
        {"LANGUAGE's empty entries", {{"LANG", "de_DE"}, {"LANGUAGE", ":en::"}}, {"en", "de_DE"}},
        {"LANGUAGE is ignored under C", {{"LC_ALL", "C"}, {"LANGUAGE", "en"}}, {}},
        {"LANGUAGE alone names no locale", {{"LANGUAGE", "en"}}, {}},
    };
    for (const WantedCase& c : cases)
        EXPECT_EQ(wantedLanguages(Environment{c.variables}), c.wanted) << c.what;
}

// Japanese is expected even where `available` lacks it, since the texts are written in it;
// `available` lists translations only.
struct SpokenCase {
    Languages wanted;
    Languages available;
    Audience audience;
    const char* spoken;
};

TEST(SpokenLanguage, IsTheFirstWantedThatIsJapaneseOrTranslated)
{
    const Languages english{"en"};
    // Where nothing wanted can be spoken, the audience decides: fr_FR with only English available
    // gives ja in the window and en in a terminal. A country is dropped if need be, so pt_PT finds
    // pt, but pt_BR is taken whole where it is available.
    const SpokenCase cases[] = {
        {{}, english, Audience::Window, "ja"},
        {{}, english, Audience::Terminal, "en"},
        {{"en_US"}, english, Audience::Window, "en"},
        {{"en_US"}, {}, Audience::Window, "ja"},
        {{"ja_JP"}, english, Audience::Window, "ja"},
        {{"ja_JP"}, english, Audience::Terminal, "ja"},
        {{"fr_FR"}, english, Audience::Window, "ja"},
        {{"fr_FR"}, english, Audience::Terminal, "en"},
        {{"fr", "en_GB", "ja_JP"}, english, Audience::Window, "en"},
        {{"ja", "en"}, english, Audience::Window, "ja"},
        {{"pt_BR", "en"}, {"en", "pt_BR"}, Audience::Window, "pt_BR"},
        {{"pt_PT", "en"}, {"en", "pt"}, Audience::Window, "pt"},
    };
    for (const SpokenCase& c : cases) {
        std::string wanted;
        // Joined only for the failure message.
        for (const std::string& w : c.wanted)
            wanted += w + " ";
        EXPECT_EQ(spokenLanguage(c.wanted, c.available, c.audience), c.spoken)
            << "wanted " << wanted
            << (c.audience == Audience::Window ? "in the window" : "in a terminal");
    }
}

TEST(FilledIn, PlacesEachArgumentOnceWhereverTheTextNamesIt)
{
    EXPECT_EQ(filledIn("名前：%1", {"一郎"}), "名前：一郎");
    EXPECT_EQ(filledIn("%2 then %1", {"a", "b"}), "b then a");
    // An argument's own marks stay as typed, and marks beyond the arguments stay in the text.
    EXPECT_EQ(filledIn("%1 / %2", {"100%2", "x"}), "100%2 / x");
    // %3 has no argument and the last % no number, so both stay.
    EXPECT_EQ(filledIn("%1 %3 %", {"a"}), "a %3 %");
}

TEST(Speak, EnglishTranslatesAndJapaneseGivesTheTextAsWritten)
{
    // The test counts on Japanese being spoken when it starts.
    EXPECT_EQ(language(), "ja");
    EXPECT_EQ(translated("Window", "初期画面"), "初期画面");
    {
        // The object needs a name: an unnamed one would be destroyed at the end of this statement,
        // before the checks below. Leaving the block brings Japanese back, as the last check
        // confirms.
        const Speaking english("en");
        EXPECT_EQ(language(), "en");
        EXPECT_EQ(translated("Window", "初期画面"), "Reset");
        // The same Japanese meant two ways is translated two ways.
        EXPECT_EQ(translated("Window", "円周角"), "Size");
        // The third argument tells this meaning from the one above, which has the same context and
        // text.
        EXPECT_EQ(translated("Window", "円周角", "the window's title"), "Angle");
        // A text without a translation stays as written.
        EXPECT_EQ(translated("Window", "未訳の文"), "未訳の文");
    }
    EXPECT_EQ(translated("Window", "初期画面"), "初期画面");
}

// The toolkit's own buttons and dialogs speak the language too, from Qt's translations.
TEST(Speak, TheToolkitsOwnTextsFollow)
{
    const char* const context = "QPlatformTheme";
    EXPECT_EQ(QCoreApplication::translate(context, "Cancel"), QStringLiteral("キャンセル"));
    {
        const Speaking english("en");
        // Qt gives the source text back where it finds no translation, so this shows that the
        // Japanese one no longer answers.
        EXPECT_EQ(QCoreApplication::translate(context, "Cancel"), QStringLiteral("Cancel"));
    }
    EXPECT_EQ(QCoreApplication::translate(context, "Cancel"), QStringLiteral("キャンセル"));
}

TEST(Speak, ALanguageWithoutATranslationLeavesTheTextsAsWritten)
{
    const Speaking klingon("tlh");
    EXPECT_EQ(translated("Window", "初期画面"), "初期画面");
}

}  // namespace
