#pragma once

#include <QString>
#include <QStringList>

namespace quorvant {

// The folders every data file of the program is addressed from, each with
// a trailing "/".
struct ProgramFolders
{
    QString program; // ProgramFolder
    QString preview; // ProgramFolder + "preview/"
    QString lists;   // ProgramFolder + "templates/lists/"

    QString file(const QString &name) const { return program + name; }
};

// Chooses ProgramFolder: the given home folder (the option --home, else the
// environment variable QUORVANT_HOME); else the folder of the program file
// when it holds the data files and is writable; else the per-user data
// folder. A chosen folder that lacks data files gets copies of the
// installed ones (never replacing a file that is there). The preview and
// lists folders are created when missing. `problems` gets a message for
// the user for each thing that is wrong: a folder that cannot be created,
// missing data files, data files that cannot be read or hold no text.
ProgramFolders resolveProgramFolders(const QString &homeOption, QStringList *problems = nullptr);

// What is wrong with the data files of a program folder (see above).
QStringList dataFileProblems(const ProgramFolders &folders);

// Builds the folder set for a given ProgramFolder without touching disk.
ProgramFolders programFoldersAt(const QString &programFolder);

// True when the folder holds the program's data files.
bool holdsDataFiles(const QString &folder);

// The folders that may hold the program's translations ("quorvant_en.qm"),
// in the order they are searched: "translations" beside the program file
// (a build tree, a portable copy), the installed data folder's
// "translations", and "translations" in ProgramFolder.
QStringList translationFolders(const QString &programFolder, const QString &executableFolder);

// Copies into `target` every file of `source` (recursively) that `target`
// lacks.
void seedDataFiles(const QString &source, const QString &target);

} // namespace quorvant
