#pragma once

#include "program/appsettings.h"
#include "program/programfolders.h"

#include <QMessageBox>
#include <QObject>

#include <functional>

class QMenu;
class QWidget;

namespace quorvant {

class DocumentController;

// The commands on the project file: "Neu", "Öffnen", "Erneut öffnen",
// "Speichern", "Speichern unter", the question about unsaved changes, and
// the offer of the recovery copy a run that ended abnormally left behind.
// The document changes through its controller; the recent-files list and
// the last folder are kept in the program folder.
class FileCommands : public QObject
{
    Q_OBJECT
public:
    FileCommands(QWidget *owner, DocumentController *document, const ProgramFolders &folders,
                 const AppSettings *appSettings, QObject *parent = nullptr);

    // What the window does before "Neu" replaces the document (the font
    // lists filled, the page "Design" shown).
    void setBeforeNew(std::function<void()> prepare) { m_beforeNew = std::move(prepare); }

    // "Neu" asks about unsaved changes first; newDocument() replaces the
    // document at once.
    void newCommand();
    void newDocument();
    void openCommand();
    void openRecent(const QString &path);
    bool saveCommand();
    bool saveAsCommand();
    // Before the document is replaced: unsaved changes are saved, thrown
    // away or kept as the user answers. False when the user cancels.
    bool maybeSaveChanges();
    // Before the window closes: asks whether to save the form, changed or
    // not, and saves it on "Ja". False when the user cancels, or cancels
    // the save dialog of a form without a file.
    bool confirmClose();
    // Offers the recovery copy left by a run that did not end normally.
    void offerRecovery();
    // Reads a project into the document. A file that cannot be read is
    // reported and the document stays as it was.
    bool readProject(const QString &path);
    // Fills the menu "Erneut öffnen" from the recent-files list.
    void rebuildRecentMenu(QMenu *menu);

    // Where the dialogs that write files of the document start: the
    // project's folder, or for a new form the user's documents folder (the
    // home folder when there is none).
    QString startFolder() const;
    // What a save dialog starts with: startFolder() and the project's name
    // with `extension` ("kontakt.html" for "kontakt.qvt", "unbenannt.html"
    // for a new form).
    QString proposedFile(const QString &extension) const;
    // The name a document without a file shows.
    static QString unnamedFile();
    // The name of the document's file, or unnamedFile() for a new form.
    QString documentName() const;

private:
    QString askSaveFileName();
    // Asks whether to save the form, named; Yes, No or Cancel.
    QMessageBox::StandardButton askToSave();
    // Asks whether to save and does what the answer says: false when the
    // user cancelled, or a save he chose failed or was cancelled.
    bool settleByQuestion();
    bool writeProjectTo(const QString &path);
    QString recentFilesPath() const { return m_folders.file(QStringLiteral("mrulist.dat")); }

    QWidget *m_owner;
    DocumentController *m_document;
    ProgramFolders m_folders;
    const AppSettings *m_appSettings;
    std::function<void()> m_beforeNew;
};

} // namespace quorvant
