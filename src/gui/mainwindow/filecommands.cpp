/*
 * Carries out the project-file commands of the main window: new, open, open recent, save and save
 * as, the question about unsaved changes and the offer of a recovery copy. Every change to the
 * form goes through the DocumentController, either by replaceDocument or by openProject and
 * saveProject. The recent-files list is rebuilt from a file in the program folder each time it is
 * used, and the last project folder is kept in the AppSettings. maybeSaveChanges must come before
 * any command that replaces the document, so that a cancelled question leaves everything as it
 * was.
 */
#include "filecommands.h"

#include "base/failure.h"
#include "base/messages.h"
#include "common/dialogs.h"
#include "program/programdata.h"
#include "program/recentfiles.h"
#include "session/documentcontroller.h"
#include "session/recoverykeeper.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QStandardPaths>
#include <QStyle>

namespace quorvant {

namespace {

// Pairs of description and pattern separated by '|', passed through qtFileFilter before they reach
// a dialog; translated at use with tr() so a language switch takes effect.
const char *const kProjectFilter
    = QT_TRANSLATE_NOOP("quorvant::FileCommands", "Formulardatei (*.qvt)|*.qvt|Alle Dateien (*.*)|*.*");

} // namespace

FileCommands::FileCommands(QWidget *owner, DocumentController *document, const ProgramFolders &folders,
                           const AppSettings *appSettings, QObject *parent)
    : QObject(parent), m_owner(owner), m_document(document), m_folders(folders), m_appSettings(appSettings)
{}

QString FileCommands::unnamedFile()
{
    return tr("unbenannt.qvt");
}

QString FileCommands::documentName() const
{
    const QString &path = m_document->document().currentFileName;
    // Only the last path component is shown, so "…/kontakt.qvt" gives "kontakt.qvt".
    return path.isEmpty() ? unnamedFile() : QFileInfo(path).fileName();
}

QString FileCommands::startFolder() const
{
    const QString &path = m_document->document().currentFileName;
    if (!path.isEmpty())
        return QFileInfo(path).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder is used only when Qt reports one and it exists as a folder.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString FileCommands::proposedFile(const QString &extension) const
{
    // completeBaseName drops only the last suffix: "kontakt.qvt" with "html" gives "kontakt.html"
    // in startFolder(), and "a.b.qvt" gives "a.b.html".
    return QDir(startFolder()).filePath(QFileInfo(documentName()).completeBaseName() + u'.' + extension);
}

void FileCommands::newCommand()
{
    if (maybeSaveChanges())
        newDocument();
}

void FileCommands::newDocument()
{
    // The hook is optional; without one the document is replaced directly.
    if (m_beforeNew)
        m_beforeNew();
    // Works on a copy, so the controller's document changes only through replaceDocument, as one
    // replacement.
    FormDocument next = m_document->document();
    next.newDocument(newDocumentSources(m_folders));
    // Without a file name the form shows as unnamedFile(), and the next save asks for a name.
    next.currentFileName.clear();
    m_document->replaceDocument(next, DocumentController::Origin::New);
}

QMessageBox::StandardButton FileCommands::askToSave()
{
    // A name too long for a box is shortened in its middle.
    const QString name = m_owner->fontMetrics().elidedText(documentName(), Qt::ElideMiddle, 480);
    // Yes, No and Cancel are all offered; settleByQuestion turns the answer into go on or stop.
    return dialogs().message(m_owner, QMessageBox::Question, tr("Änderungen an \"%1\" speichern?").arg(name),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

bool FileCommands::maybeSaveChanges()
{
    // An unmodified document never shows the question.
    return !m_document->isModified() || settleByQuestion();
}

bool FileCommands::confirmClose()
{
    // Only what is not saved is asked about: an untouched new form and a
    // form just saved close at once.
    return maybeSaveChanges();
}

bool FileCommands::settleByQuestion()
{
    switch (askToSave()) {
    case QMessageBox::Yes:
        // A cancelled save dialog keeps what was there: nothing is lost.
        return saveCommand();
    case QMessageBox::No:
        // No throws the changes away and lets the caller go on.
        return true;
    default:
        // Cancel, or a box closed without an answer, stops the command.
        return false;
    }
}

void FileCommands::offerRecovery()
{
    RecoveryKeeper &recovery = m_document->recovery();
    std::optional<RecoveryKeeper::LeftCopy> copy = recovery.takeLeftCopy();
    // Without a left copy there is nothing to offer.
    if (!copy)
        return;
    if (!copy->readable) {
        // Never restored as an empty document under a project's name: set
        // aside, so that nothing of it is lost, and told.
        const QString aside = recovery.setLeftCopyAside();
        dialogs().message(m_owner, QMessageBox::Warning,
                          tr("Die Sicherungskopie ungespeicherter Änderungen ist kein vollständiges Projekt und wird "
                             "nicht wiederhergestellt. Sie liegt jetzt unter \"%1\".")
                              .arg(QDir::toNativeSeparators(aside)),
                          QMessageBox::Ok);
        return;
    }
    // origin is the file name the copy was made for; a copy of a form that never had a file is
    // named as a new form.
    const QString name = copy->origin.isEmpty() ? unnamedFile() : copy->origin;
    const auto answer = dialogs().message(
        m_owner, QMessageBox::Question,
        tr("Quorvant wurde beim letzten Mal beendet, ohne dass die Änderungen an \"%1\" gespeichert wurden. "
           "Sollen die ungespeicherten Änderungen wiederhergestellt werden?")
            .arg(name),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        // Declining removes the copy, so the next start does not offer it again.
        recovery.removeLeftCopy();
        return;
    }
    recovery.adoptLeftCopy();
    FormDocument restored = copy->document;
    restored.currentFileName = copy->origin;
    // The restored form keeps the file name it had, so a plain save writes to that project.
    m_document->replaceDocument(restored, DocumentController::Origin::Recovered);
}

bool FileCommands::readProject(const QString &path)
{
    // Nothing to read, or a file that is no project: say so and keep the
    // document as it is.
    Failure error{FileProblem::Missing, fileOpenError(path)};
    // The error is prefilled with the missing-file message, so a path that does not exist is
    // reported without calling openProject; openProject fills in its own reason when reading
    // fails.
    if (!QFileInfo::exists(path) || !m_document->openProject(path, &error)) {
        showError(m_owner, error.message);
        return false;
    }
    return true;
}

void FileCommands::openCommand()
{
    // Asked before the dialog, so a cancelled question never shows the open dialog.
    if (!maybeSaveChanges())
        return;
    const QString path = dialogs().openFileName(m_owner, tr("Öffnen"), m_appSettings->lastProjectFolder(),
                                                qtFileFilter(tr(kProjectFilter)));
    if (path.isEmpty())
        return;
    Failure error;
    // The chosen path goes into the recent list before it is read; a failure to update the list is
    // reported but does not stop the open.
    if (!RecentFiles(recentFilesPath()).add(path, &error))
        showError(m_owner, error.message);
    // The last folder is stored only after the project was read.
    if (readProject(path) && !m_appSettings->setLastProjectFolder(path, &error))
        showError(m_owner, error.message);
}

void FileCommands::openRecent(const QString &path)
{
    if (!maybeSaveChanges())
        return;
    readProject(path);
}

void FileCommands::rebuildRecentMenu(QMenu *menu)
{
    Failure error;
    const auto entries = RecentFiles(recentFilesPath()).rebuild(m_document->document().currentFileName, &error);
    // A message can come with a usable list; it is shown and the menu is still filled.
    if (!error.message.isEmpty())
        showError(m_owner, error.message);
    // Without entries the menu keeps what it showed before.
    if (!entries)
        return;
    // clear() deletes the actions the menu made last time, together with their connections.
    menu->clear();
    const QIcon icon
        = QIcon::fromTheme(QStringLiteral("document-open-recent"), m_owner->style()->standardIcon(QStyle::SP_FileIcon));
    for (const RecentEntry &e : *entries) {
        QAction *a = menu->addAction(icon, e.path);
        a->setToolTip(e.path);
        a->setStatusTip(e.path);
        a->setData(e.tag);
        a->setEnabled(e.enabled);
        // Copied for the lambda, which outlives the loop variable.
        const QString path = e.path;
        connect(a, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    menu->setToolTipsVisible(true);
}

QString FileCommands::askSaveFileName()
{
    return dialogs().saveFileName(m_owner, tr("Speichern unter"), proposedFile(QStringLiteral("qvt")),
                                  qtFileFilter(tr(kProjectFilter)), QStringLiteral("qvt"),
                                  DialogService::ConfirmOverwrite);
}

bool FileCommands::writeProjectTo(const QString &path)
{
    Failure error;
    const bool ok = m_document->saveProject(path, &error);
    if (!ok)
        showError(m_owner, error.message);
    Failure listError;
    if (!RecentFiles(recentFilesPath()).add(path, &listError))
        showError(m_owner, listError.message);
    if (ok && !m_appSettings->setLastProjectFolder(path, &error))
        showError(m_owner, error.message);
    return ok;
}

bool FileCommands::saveCommand()
{
    QString path = m_document->document().currentFileName;
    // A form without a file asks for a name the first time it is saved.
    if (path.isEmpty())
        path = askSaveFileName();
    // An empty path means the save dialog was cancelled: false, and nothing is written.
    if (path.isEmpty())
        return false;
    return writeProjectTo(path);
}

bool FileCommands::saveAsCommand()
{
    // Always asks, even when the form already has a file.
    const QString path = askSaveFileName();
    if (path.isEmpty())
        return false;
    return writeProjectTo(path);
}

} // namespace quorvant
