#pragma once

#include "common/generationinputs.h"
#include "document/formdocument.h"
#include "generator/generationcontext.h"
#include "mainwindow/filecommands.h"
#include "preview/regeneration.h"
#include "program/appsettings.h"
#include "program/programfolders.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QKeyEvent;
class QLabel;
class QWebEngineView;

namespace Ui {
class MainWindow;
} // namespace Ui

namespace quorvant {

class AddressListDialog;
class OptionListDialog;
class DocumentController;
class SettingsBinder;
class DocumentHistory;
class RecoveryKeeper;
class PermanentPreview;
class AboutBox;
class FieldEditorDialog;
class ExportDialog;
class DesignPage;
class SettingsPage;
class FieldsPage;
class SourcePage;
class PreviewPage;
class DesignerWindow;
class PreviewPresenter;
class ExportCommands;

// The main window TForm1: the five pages, the menus and the tool bar, the
// commands on the whole document, and the wiring between the document's
// controller, the pages, the dialogs and the regeneration. The file
// commands, the tool bar, the key routing and the showing of the rebuilt
// page are classes of their own.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    enum Page {
        Design = 0,
        Settings = 1,
        Fields = 2,
        Source = 3,
        Preview = 4
    };

    explicit MainWindow(const ProgramFolders &folders, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The windows created after the main window that its commands show.
    struct Windows
    {
        PermanentPreview *permanentPreview = nullptr;
        AboutBox *about = nullptr;
        ExportDialog *exportForm = nullptr;
        DesignerWindow *designer = nullptr;
        AddressListDialog *urlList = nullptr;
        AddressListDialog *captchaList = nullptr;
        AddressListDialog *emailList = nullptr;
        OptionListDialog *menuList = nullptr;
        FieldEditorDialog *fieldEditor = nullptr;
    };
    void setWindows(const Windows &windows);
    const Windows &windows() const { return m_windows; }

    // The steps of the first show: page "Design", a new document or the
    // project named on the command line, the own-code panel as last time,
    // the row numbers of the field grid. The caller then shows the window.
    void prepareFirstShow(const QString &projectPath);

    const FormDocument &document() const;
    DocumentController &documentController() const { return *m_document; }
    const GenerationInputs &generationInputs() const { return m_inputs; }
    RegenerationController &regeneration() { return *m_regen; }
    const ProgramFolders &folders() const { return m_folders; }
    AppSettings &appSettings() { return m_appSettings; }
    DocumentHistory &history() { return *m_history; }
    RecoveryKeeper &recovery() { return *m_recovery; }

    DesignPage *designPage() const { return m_designPage; }
    SettingsPage *settingsPage() const { return m_settingsPage; }
    SettingsBinder &settingsBinder() const { return *m_binder; }
    FieldsPage *fieldsPage() const { return m_fieldsPage; }
    SourcePage *sourcePage() const { return m_sourcePage; }
    PreviewPage *previewPage() const { return m_previewPage; }

    FileCommands &fileCommands() const { return *m_files; }
    PreviewPresenter &previewPresenter() const { return *m_presenter; }

    // The file commands of the menus and the tool bar (see FileCommands).
    void newCommand() { m_files->newCommand(); }
    void newDocument() { m_files->newDocument(); }
    void openCommand() { m_files->openCommand(); }
    bool saveCommand() { return m_files->saveCommand(); }
    bool saveAsCommand() { return m_files->saveAsCommand(); }
    void openRecent(const QString &path) { m_files->openRecent(path); }
    void rebuildRecentMenu();
    // Commands of the menus and the tool bar on the whole document.
    void exportPageCommand();
    void exportCodeCommand();
    void exportMailerCommand();
    void publishCommand();
    void testSubmissionCommand();
    void showUndoTexts();
    // How long the status bar tells what an undo or redo did.
    static constexpr int UndoNoteMs = 6000;
    void copyCommand();
    void selectAllCommand();
    void helpCommand();
    void homeCommand();
    void setPermanentPreview(bool on);
    void undoCommand();
    void redoCommand();

    // Shows the whole document in the pages.
    void showDocument();

    // The connection query and the opening of addresses in the user's
    // programs; tests replace them.
    void setConnectedCheck(std::function<bool()> check);
    void setUrlOpener(std::function<void(const QUrl &)> opener);
    bool permanentPreviewShown() const;

    // The menu "Sprache": keeps the choice in the settings file and
    // switches every window.
    void chooseLanguage(Language language);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setUpToolBar();
    void connectCommands();
    void retranslate();
    void showLanguageChoice();
    void showFileName();
    void fillFontLists();

    ProgramFolders m_folders;
    AppSettings m_appSettings;
    FontMetricsMeasurer m_measurer;
    DocumentController *m_document = nullptr;
    GenerationInputs m_inputs;
    std::unique_ptr<Ui::MainWindow> ui;
    DesignPage *m_designPage = nullptr;
    SettingsPage *m_settingsPage = nullptr;
    FieldsPage *m_fieldsPage = nullptr;
    SourcePage *m_sourcePage = nullptr;
    PreviewPage *m_previewPage = nullptr;
    SettingsBinder *m_binder = nullptr;
    RegenerationController *m_regen = nullptr;
    DocumentHistory *m_history = nullptr;
    RecoveryKeeper *m_recovery = nullptr;
    FileCommands *m_files = nullptr;
    ExportCommands *m_exports = nullptr;
    class PublishDialog *m_publish = nullptr;
    class TestSubmissionDialog *m_testSubmission = nullptr;
    PreviewPresenter *m_presenter = nullptr;
    QAction *m_permPreviewAction = nullptr;
    QAction *m_moveAction = nullptr;
    QLabel *m_fileLabel = nullptr;
    Windows m_windows;
};

} // namespace quorvant
