#pragma once

#include "program/appsettings.h"
#include "program/programfolders.h"
#include "document/formsettings.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

class QsciLexer;
class QsciScintilla;
class QWidget;

namespace quorvant {

class DocumentHistory;
class FormDocument;
class RegenerationController;
class SettingsBinder;

// What the pages of the main window share: the document, the folders, the
// settings file, the binder of the settings controls and the regeneration.
struct MainContext
{
    QWidget *window = nullptr; // the main window, owner of message boxes
    FormDocument *doc = nullptr;
    const ProgramFolders *folders = nullptr;
    AppSettings *appSettings = nullptr;
    SettingsBinder *binder = nullptr;
    RegenerationController *regen = nullptr;
    // Every change of the document ends in a commit here (undo, changed
    // state).
    DocumentHistory *history = nullptr;
    // A setting was changed by a command of a page (not by its control).
    std::function<void(Setting)> settingChanged;
};

// One choice kept in the settings file.
struct AppBool
{
    QString section;
    QString key;
    bool value;
};

// Writes choices into the settings file at once; a failed write is told
// once, and the choice still holds while the program runs.
void writeAppBools(const MainContext &ctx, std::initializer_list<AppBool> values);

// A picture for a setting (background picture, button picture): the page
// names it without a folder, and a copy beside the preview lets the
// preview show it.
void chooseProgramPicture(const MainContext &ctx, Setting setting);
// Empties a setting through a page's clear button.
void clearSetting(const MainContext &ctx, Setting setting);

// A text file chosen by the user: UTF-8 when it is valid UTF-8, otherwise
// Windows-1252 as the program's own files.
std::optional<QString> readUserTextFile(const QString &path);

// A code editor with line numbers in the fixed-pitch font, highlighted by
// the lexer, which it takes over.
void setUpCodeEditor(QsciScintilla *editor, QsciLexer *lexer);
// The same editor showing HTML.
void setUpHtmlEditor(QsciScintilla *editor);

} // namespace quorvant
