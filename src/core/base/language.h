#pragma once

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

} // namespace quorvant
