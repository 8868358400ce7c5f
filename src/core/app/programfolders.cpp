/*
 * Finds the program's writable home folder, fills it with the data files it lacks, and gives the
 * paths of its preview and list subfolders. resolveProgramFolders picks the folder in a fixed
 * order: the explicit option, then the QUORVANT_HOME variable, then the executable's folder if it
 * holds the data files and is writable, else the platform's app-data folder. It creates that
 * folder, copies missing files from dataSource into it, and builds the paths through
 * programFoldersAt before creating both subfolders. holdsDataFiles is the shared test for a folder
 * with data, and translationFolders lists where translations may lie.
 */
#include "programfolders.h"

#include "app/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvant {

namespace {

// Makes the path absolute and cleaned, with a trailing '/', so subfolder names can be added by
// plain concatenation. For example, "a/../b" becomes "<cwd>/b/".
QString withSlash(const QString &folder)
{
    QString f = QDir::cleanPath(QDir(folder).absolutePath());
    if (!f.endsWith(u'/'))
        f += u'/';
    return f;
}

// False for a missing path or a plain file, as well as for a folder the process may not write.
bool isWritableFolder(const QString &folder)
{
    const QFileInfo fi(folder);
    return fi.isDir() && fi.isWritable();
}

// Where the program's data files come from: the program folder in a build
// tree, else the installed data folder.
QString dataSource(const QString &exeDir)
{
    if (holdsDataFiles(exeDir))
        return exeDir;
    // The installed data folder is given relative to the binaries. An empty result means neither
    // place has data, which seedDataFiles takes as nothing to copy.
    const QString installed = QDir(exeDir).filePath(installedDataFolderFromBinaries());
    return holdsDataFiles(installed) ? QDir::cleanPath(installed) : QString();
}

} // namespace

// Only builds strings and creates nothing; the subfolder paths rely on program ending with '/'.
ProgramFolders programFoldersAt(const QString &programFolder)
{
    ProgramFolders f;
    f.program = withSlash(programFolder);
    f.preview = f.program + QStringLiteral("preview/");
    f.lists = f.program + QStringLiteral("templates/lists/");
    return f;
}

// Both marker files must be present; a folder with only one of them counts as having no data.
bool holdsDataFiles(const QString &folder)
{
    const QDir d(folder);
    return d.exists(QStringLiteral("css_temp.dat")) && d.exists(QStringLiteral("fehler.dat"));
}

QStringList translationFolders(const QString &programFolder, const QString &executableFolder)
{
    const QString sub = QStringLiteral("translations");
    QStringList folders;
    // Candidates come in a fixed order: the executable folder, the installed data folder, then the
    // program folder. Paths that are equal after cleaning are listed once, at their first place.
    for (const QString &base : {executableFolder, QDir(executableFolder).filePath(installedDataFolderFromBinaries()),
                                programFolder}) {
        if (base.isEmpty())
            continue;
        const QString folder = QDir::cleanPath(QDir(base).absoluteFilePath(sub));
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

void seedDataFiles(const QString &source, const QString &target)
{
    // No source means there is no data to copy. The same folder as source and target would copy
    // every file onto itself.
    if (source.isEmpty() || QDir(source) == QDir(target))
        return;
    // The installed data: the files beside the program and the templates.
    static const char *const files[] = {"css_temp.dat", "fehler.dat", "preview_browser.html", "scripts.dat",
                                        "captchas.dat", "email_adresses.dat", "hilfe.html"};
    QStringList relative;
    for (const char *f : files)
        relative.append(QLatin1String(f));
    const QDir src(source);
    // Every file under templates, at any depth, is listed relative to the source so the same
    // relative path can be rebuilt under the target.
    QDirIterator it(src.filePath(QStringLiteral("templates")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        relative.append(src.relativeFilePath(it.next()));
    for (const QString &rel : relative) {
        const QString from = src.filePath(rel);
        const QString to = QDir(target).filePath(rel);
        // A file already in the target is never overwritten, so files there stay as they are; a
        // listed file missing from the source is skipped.
        if (!QFileInfo::exists(from) || QFileInfo::exists(to))
            continue;
        // Parent folders are made first because QFile::copy does not create them.
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::copy(from, to);
    }
}

ProgramFolders resolveProgramFolders(const QString &homeOption, QString *error)
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    QString home = homeOption;
    if (home.isEmpty())
        home = qEnvironmentVariable("QUORVANT_HOME");

    QString chosen;
    if (!home.isEmpty()) {
        chosen = home;
    } else if (holdsDataFiles(exeDir) && isWritableFolder(exeDir)) {
        chosen = exeDir;
    } else {
        chosen = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    // Failing to create the folder is only reported when the caller passed a pointer. The function
    // still goes on and returns paths.
    if (!QDir().mkpath(chosen) && error)
        *error = QStringLiteral("Der Programmordner %1 kann nicht angelegt werden").arg(chosen);
    seedDataFiles(dataSource(exeDir), chosen);

    ProgramFolders f = programFoldersAt(chosen);
    // The subfolders are created on every call; failure here is not reported.
    QDir().mkpath(f.preview);
    QDir().mkpath(f.lists);
    return f;
}

} // namespace quorvant
