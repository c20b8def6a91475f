// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Every text a user meets is written in Japanese where the code names it and reaches the user
// through `translated`: in the language the locale asks for where the program has a
// translation into it (one Qt Linguist file per language in translations/), else as written.
// The context names the part of the program the text belongs to, as the translator sees it;
// `which` tells apart the same Japanese meant two ways. lupdate finds these calls by the
// function's name (cmake/Translations.cmake gives it as an alias of Qt's translate).
std::string translated(const char* context, const char* japanese, const char* which = nullptr);

// `text` with %1, %2 ... replaced by the arguments in turn, as a translation may place them
// anywhere.
std::string filledIn(const std::string& text, std::initializer_list<std::string> arguments);

// Marks a text for lupdate where it is written, for a `translated` call that comes later
// with the same context (a table built once, shown in whichever language is spoken then).
#define TRANSLATABLE(context, japanese) japanese

// Who reads the texts: the window, or a terminal, whose C locale means plain ASCII.
enum class Audience { Window, Terminal };

// The languages the environment asks for, most wanted first, as desktop programs read it:
// the first of LC_ALL, LC_MESSAGES and LANG that is set names the locale; unless that is C or
// POSIX, LANGUAGE (a list separated by colons) comes before it. Each is given as a language
// code with its region where it names one ("en", "pt_BR"); C and POSIX give none.
std::vector<std::string> wantedLanguages(const std::function<const char*(const char*)>& getenv);

// The language spoken to `audience` where the program's translations are `available`:
// the first wanted language that is Japanese or available, a region falling back to its
// language. Where none is, the window keeps its Japanese and a terminal reads English.
std::string spokenLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& available, Audience audience);

// Speaks the environment's language to `audience` from now on (see above).
void speakUsersLanguage(Audience audience);
// Speaks `language` ("ja", or one the program has a translation into) from now on, the
// toolkit's own dialogs included once the application exists.
void speak(const std::string& language);
// The application has just been made: its own dialogs and buttons speak the language spoken.
void speakInTheToolkit();
// The language spoken now: "ja" until another is chosen.
std::string language();
