#pragma once

#include "app/appsettings.h"
#include "app/programfolders.h"
#include "document/formdocument.h"
#include "generator/generationcontext.h"
#include "regeneration.h"

#include <QMainWindow>

#include <QPointF>

#include <functional>
#include <optional>
#include <memory>

class QLabel;
class QPrinter;
class QsciScintilla;
class QWebEngineView;

namespace Ui {
class MainWindow;
class DesignPage;
class SettingsPage;
class FieldsPage;
class SourcePage;
class PreviewPage;
} // namespace Ui

namespace quorvant {

class SettingsBinder;
class PermanentPreview;
class AboutBox;
class FieldEditorDialog;
enum class Preset;

// The main window TForm1: the five pages, the menus and the tool bar, the
// project commands, and the preview of the page.
class MainWindow : public QMainWindow, public PreviewView
{
    Q_OBJECT
public:
    enum Page { DesignPage = 0, SettingsPage = 1, FieldsPage = 2, SourcePage = 3, PreviewPage = 4 };

    explicit MainWindow(const ProgramFolders &folders, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The windows created after the main window that its commands show.
    struct Windows
    {
        PermanentPreview *permanentPreview = nullptr;
        AboutBox *about = nullptr;
        QWidget *exportForm = nullptr;
        QWidget *designer = nullptr;
        QWidget *urlList = nullptr;
        QWidget *captchaList = nullptr;
        QWidget *emailList = nullptr;
        QWidget *menuList = nullptr;
        FieldEditorDialog *fieldEditor = nullptr;
    };
    void setWindows(const Windows &windows);

    // The steps of the first show: page "Design", a new document or the
    // project named on the command line, the own-code panel as last time,
    // the row numbers of the field grid. The caller then shows the window.
    void prepareFirstShow(const QString &projectPath);

    FormDocument &document() { return m_doc; }
    RegenerationController &regeneration() { return *m_regen; }
    const ProgramFolders &folders() const { return m_folders; }
    AppSettings &appSettings() { return m_appSettings; }

    // Commands of the menus and the tool bar.
    void newDocument();
    void openCommand();
    void openRecent(const QString &path);
    bool saveCommand();
    bool saveAsCommand();
    void copyCommand();
    void selectAllCommand();
    void helpCommand();
    void homeCommand();
    void rebuildRecentMenu();
    void setPermanentPreview(bool on);

    // Commands of the page "Formularfelder" on the selected grid row.
    int selectedSlot() const;
    void selectSlot(int slot);
    void newFieldCommand();
    void editFieldCommand();
    void deleteFieldCommand();
    void moveFieldUpCommand();
    void moveFieldDownCommand();
    void presetCommand(Preset preset);

    // Reads a project into the document and shows it. A file that cannot
    // be read is reported and the document stays as it was.
    bool readProject(const QString &path);
    void refreshFieldGrid();

    // The connection query and the opening of addresses in the user's
    // programs; tests replace them.
    void setConnectedCheck(std::function<bool()> check) { m_connected = std::move(check); }
    void setUrlOpener(std::function<void(const QUrl &)> opener) { m_openUrl = std::move(opener); }

    // PreviewView
    int activePage() const override;
    bool permanentPreviewShown() const override;
    void showSource(const QStringList &lines) override;
    void showInBrowser(const QString &html, const QUrl &base) override;
    void navigateBrowser(const QUrl &url) override;
    void reloadPermanentPreview(const QUrl &url) override;
    void openInUserBrowser(const QUrl &url) override;
    void tableLayoutBuilt(const PageResult &result) override;
    void reportError(const QString &text) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpEditors();
    void setUpToolBar();
    void connectCommands();
    void connectSettingsPages();
    void connectSourcePage();
    void connectPreviewPage();
    void connectFieldsPage();
    void markSelectedRow(int row, bool on);
    void loadAddressLists();
    void fillFontLists();
    void showDocument();
    void showFileName();
    void settingChanged(int setting);
    void restorePreviewOptions();
    void restoreSourceView();
    void applyStatusOption();
    struct AppBool
    {
        QString section;
        QString key;
        bool value;
    };
    void writeAppBools(std::initializer_list<AppBool> values);
    void writeErrorPageKeys();
    void writePreviewKeys();
    void chooseProgramPicture(int setting);
    void openCodeBlock(QsciScintilla *editor);
    void showExternalStyleSheet();
    bool writeProjectTo(const QString &path);
    QString askSaveFileName();
    bool connected() const;
    QWebEngineView *browser() const;

    ProgramFolders m_folders;
    AppSettings m_appSettings;
    FormDocument m_doc;
    FontMetricsMeasurer m_measurer;
    std::unique_ptr<Ui::MainWindow> ui;
    std::unique_ptr<Ui::DesignPage> m_design;
    std::unique_ptr<Ui::SettingsPage> m_settings;
    std::unique_ptr<Ui::FieldsPage> m_fields;
    std::unique_ptr<Ui::SourcePage> m_source;
    std::unique_ptr<Ui::PreviewPage> m_preview;
    SettingsBinder *m_binder = nullptr;
    RegenerationController *m_regen = nullptr;
    QAction *m_permPreviewAction = nullptr;
    QAction *m_moveAction = nullptr;
    QLabel *m_fileLabel = nullptr;
    Windows m_windows;
    std::unique_ptr<QPrinter> m_printer;
    std::function<bool()> m_connected;
    std::function<void(const QUrl &)> m_openUrl;
    QUrl m_writtenBase;
    std::optional<QPointF> m_restoreScroll;
    bool m_syncingCssPage = false;
};

} // namespace quorvant
