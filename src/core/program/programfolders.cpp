/*
 * Chooses and prepares the program folder that every data file is addressed from.
 * resolveProgramFolders picks the folder and creates it, then seeds it through seedDataFiles from
 * the source dataSource finds. It then builds the folder set with programFoldersAt, creates the
 * preview and lists subfolders and collects dataFileProblems; each later step runs only while no
 * folder error has been found. holdsDataFiles, a test for css_temp.dat and fehler.dat, decides
 * both where data is copied from and whether the executable folder may serve as the program
 * folder. translationFolders only builds paths and touches nothing.
 */
#include "programfolders.h"

#include "base/messages.h"
#include "base/textfile.h"
#include "base/version.h"
#include "lists/optionlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvant {

namespace {

QString withSlash(const QString &folder)
{
    // cleanPath drops redundant separators and "." or ".." parts before the slash is added, so the
    // ProgramFolders fields can be joined to file names by plain concatenation.
    QString f = QDir::cleanPath(QDir(folder).absolutePath());
    if (!f.endsWith(u'/'))
        f += u'/';
    return f;
}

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
    // An empty result means there is nothing to copy from; seedDataFiles then returns at once.
    const QString installed = QDir(exeDir).filePath(installedDataFolderFromBinaries());
    return holdsDataFiles(installed) ? QDir::cleanPath(installed) : QString();
}

} // namespace

ProgramFolders programFoldersAt(const QString &programFolder)
{
    ProgramFolders f;
    f.program = withSlash(programFolder);
    f.preview = f.program + QStringLiteral("preview/");
    f.lists = f.program + QStringLiteral("templates/lists/");
    return f;
}

bool holdsDataFiles(const QString &folder)
{
    const QDir d(folder);
    return d.exists(QStringLiteral("css_temp.dat")) && d.exists(QStringLiteral("fehler.dat"));
}

QStringList translationFolders(const QString &programFolder, const QString &executableFolder)
{
    const QString sub = QStringLiteral("translations");
    QStringList folders;
    // Folders are kept in this search order, and a folder that cleans to one already listed is
    // kept only once, at its first place.
    for (const QString &base :
         {executableFolder, QDir(executableFolder).filePath(installedDataFolderFromBinaries()), programFolder}) {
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
    // A folder is never seeded from itself, judged by QDir equality.
    if (source.isEmpty() || QDir(source) == QDir(target))
        return;
    // The installed data: the files beside the program and the templates.
    static const char *const files[]
        = {"css_temp.dat",       "fehler.dat", "preview_browser.html", "scripts.dat", "captchas.dat",
           "email_adresses.dat", "hilfe.html"};
    QStringList relative;
    for (const char *f : files)
        relative.append(QLatin1String(f));
    const QDir src(source);
    // Every file under "templates", at any depth, is added by its path relative to the source, so
    // it lands at the same relative place in the target.
    QDirIterator it(src.filePath(QStringLiteral("templates")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        relative.append(src.relativeFilePath(it.next()));
    for (const QString &rel : relative) {
        const QString from = src.filePath(rel);
        const QString to = QDir(target).filePath(rel);
        // A file already in the target is never overwritten, and a listed file absent from the
        // source is skipped.
        if (!QFileInfo::exists(from) || QFileInfo::exists(to))
            continue;
        // Creates the parent folders a nested template file needs; the results of mkpath and copy
        // are not checked.
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::copy(from, to);
    }
}

QStringList dataFileProblems(const ProgramFolders &folders)
{
    QStringList problems;
    if (!holdsDataFiles(folders.program))
        problems.append(missingDataFilesError(QDir::cleanPath(folders.program)));
    QStringList files;
    for (const char *name : {"css_temp.dat", "fehler.dat", "scripts.dat", "captchas.dat", "email_adresses.dat"})
        files.append(folders.file(QLatin1String(name)));
    for (const QString &name : listNames(folders.lists))
        files.append(folders.lists + name);
    for (const QString &file : files) {
        QStringList lines;
        Failure failure;
        // A missing file is not reported here; only css_temp.dat and fehler.dat are required,
        // through the check above.
        if (!readTextLines(file, &lines, &failure) && failure.file != FileProblem::Missing)
            problems.append(failure.message);
    }
    return problems;
}

ProgramFolders resolveProgramFolders(const QString &homeOption, QStringList *problems)
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    // The option wins over the environment variable; either one, when set, is used without
    // checking it for data files.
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
    QStringList found;
    // mkpath also succeeds when the folder already exists; seeding happens only after it does.
    if (!QDir().mkpath(chosen))
        found.append(folderCreateError(QDir::cleanPath(QDir(chosen).absolutePath())));
    else
        seedDataFiles(dataSource(exeDir), chosen);

    ProgramFolders f = programFoldersAt(chosen);
    // After the first folder error the remaining subfolders are skipped, so at most one folder
    // error is reported.
    for (const QString &sub : {f.preview, f.lists})
        if (found.isEmpty() && !QDir().mkpath(sub))
            found.append(folderCreateError(QDir::cleanPath(sub)));
    // Data files are checked only when every folder exists.
    if (found.isEmpty())
        found = dataFileProblems(f);
    // The folder set is returned even when problems were found; `problems` may be null.
    if (problems)
        *problems = found;
    return f;
}

} // namespace quorvant
