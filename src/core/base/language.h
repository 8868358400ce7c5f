#pragma once

#include <QString>

namespace quorvant {

enum class Language {
    German = 1,
    English = 2
};

// The language the interface runs in, kept here alone: the message table,
// the checks and the windows ask for it, and the program sets it when it
// installs the translations of a language. German until the program
// chooses English; tools without an interface stay German. The choice
// kept for the next start lives in the settings file (AppSettings).
Language interfaceLanguage();
void setInterfaceLanguage(Language language);

// The browser engine's names of a language: the locale of its own texts
// ("de", "en-US") and the languages pages are told the reader prefers
// (navigator.languages, the Accept-Language header).
QString browserLocale(Language language);
QString browserAcceptLanguages(Language language);

} // namespace quorvant
