#pragma once

#include "program/appsettings.h"
#include "program/programfolders.h"
#include "document/formdocument.h"
#include "generator/generationcontext.h"
#include "generationinputs.h"
#include "regeneration.h"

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

// The main window TForm1: the five pages, the menus and the tool bar, and
// the commands on the whole document.
class MainWindow : public QMainWindow, public PreviewView
{
    Q_OBJECT
public:
    enum Page { Design = 0, Settings = 1, Fields = 2, Source = 3, Preview = 4 };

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

    // Commands of the menus and the tool bar. "Neu" asks about unsaved
    // changes first; newDocument() replaces the document at once.
    void newCommand();
    void newDocument();
    void openCommand();
    void openRecent(const QString &path);
    bool saveCommand();
    bool saveAsCommand();
    void exportPageCommand();
    void exportCodeCommand();
    void exportMailerCommand();
    void copyCommand();
    void selectAllCommand();
    void helpCommand();
    void homeCommand();
    void rebuildRecentMenu();
    void setPermanentPreview(bool on);
    void undoCommand();
    void redoCommand();

    // Before the document is replaced: unsaved changes are saved, thrown
    // away or kept as the user answers. False when the user cancels.
    bool maybeSaveChanges();
    // Offers the recovery copy left by a run that did not end normally.
    void offerRecovery();

    // Reads a project into the document and shows it. A file that cannot
    // be read is reported and the document stays as it was.
    bool readProject(const QString &path);
    // Shows the whole document in the pages.
    void showDocument();

    // The connection query and the opening of addresses in the user's
    // programs; tests replace them.
    void setConnectedCheck(std::function<bool()> check) { m_connected = std::move(check); }
    void setUrlOpener(std::function<void(const QUrl &)> opener) { m_openUrl = std::move(opener); }

    // PreviewView
    int activePage() const override;
    bool permanentPreviewShown() const override;
    void showSource(const QStringList &lines) override;
    void showInBrowser() override;
    void navigateBrowser(const QUrl &url) override;
    void reloadPermanentPreview(const QUrl &url) override;
    void openInUserBrowser(const QUrl &url) override;
    void tableLayoutBuilt(const PageResult &result) override;
    void reportError(const QString &text) override;
    void showStatusLines(const QVector<StatusLine> &lines) override;
    bool errorPageWanted() const override;

    // The menu "Sprache": keeps the choice in the settings file and
    // switches every window.
    void chooseLanguage(Language language);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int m_permanentPreviewVersion = 0;
    void setUpToolBar();
    void connectCommands();
    void retranslate();
    void showLanguageChoice();
    void showFileName();
    void fillFontLists();
    void showWindow(QWidget *window);
    bool writeProjectTo(const QString &path);
    QString askSaveFileName();
    bool connected() const;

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
    QAction *m_permPreviewAction = nullptr;
    QAction *m_moveAction = nullptr;
    QLabel *m_fileLabel = nullptr;
    Windows m_windows;
    std::function<bool()> m_connected;
    std::function<void(const QUrl &)> m_openUrl;
};

} // namespace quorvant
