#pragma once

#include "base/failure.h"
#include "base/language.h"
#include "program/programfolders.h"

#include <QString>

namespace quorvant {

// Switches the whole interface to a language at once: the messages of the
// message table, the program's own texts (the translation
// "quorvant_en.qm" for English; German is the language the program is
// written in) and the texts of Qt's own dialogs and context menus, of the
// code editors and of the browser (Qt's German translations for German,
// none for English), and makes it the interfaceLanguage() of the core.
// Every open and hidden window retranslates itself before this returns.
// When the program's translation cannot be found the interface stays as it
// was, and `failure` says why.
bool applyInterfaceLanguage(Language language, const ProgramFolders &folders, Failure *failure = nullptr);

// The language chosen last (the settings file), applied; German when its
// translation is missing, with the reason on standard error.
void applyStoredInterfaceLanguage(const ProgramFolders &folders);

// The program's translation for a language, searched in the translation
// folders; empty for German and when there is none.
QString programTranslationFile(Language language, const ProgramFolders &folders);

} // namespace quorvant
