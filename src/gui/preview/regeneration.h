#pragma once

#include "checks/formchecks.h"
#include "common/generationinputs.h"
#include "generator/generationcontext.h"
#include "generator/pageassembly.h"
#include "positioning/designermodel.h"
#include "program/programfolders.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QUrl>

namespace quorvant {

class FormDocument;

// What the regeneration needs of the main window.
class PreviewView
{
public:
    virtual ~PreviewView() = default;
    virtual int activePage() const = 0;                       // the page of pg_main
    virtual bool permanentPreviewShown() const = 0;           // btn_perm_prev is down
    virtual void showSource(const QStringList &lines) = 0;    // Memo1
    virtual void showInBrowser() = 0;                         // WebBrowser1: the page just built
    virtual void navigateBrowser(const QUrl &url) = 0;        // WebBrowser1
    virtual void reloadPermanentPreview(const QUrl &url) = 0; // web_prev
    virtual void openInUserBrowser(const QUrl &url) = 0;
    // After the table layout was built and shown: its warnings, the
    // settings the processing method shows, the offline warning.
    virtual void tableLayoutBuilt(const PageResult &result) = 0;
    virtual void reportError(const QString &text) = 0;
    // The checks: the nine status lines, and whether the error page is to
    // replace the preview while data are missing (chk_error_page).
    virtual void showStatusLines(const QVector<StatusLine> &lines) = 0;
    virtual bool errorPageWanted() const = 0;
    // Whether the preview may use a style sheet the project names outside
    // its own folder (the page can read what it holds).
    virtual bool confirmStyleSheet(const QString &path) = 0;
};

// What the regeneration needs of the positioning designer window.
class PositioningDesigner
{
public:
    virtual ~PositioningDesigner() = default;
    virtual bool isShowing() const = 0;
    // Builds the designer controls from the stored positions, as showing
    // the window does.
    virtual void rebuildControls() = 0;
    // Stores the arrangement of the designer controls into the document
    // and returns it.
    virtual QVector<DesignerItem> storeArrangement() = 0;
    virtual void closeDesigner() = 0;
};

enum class PreviewMode {
    Internal,
    External,
    Browser
};
enum class PreviewLayout {
    Standard,
    Special
};
// Update: a change rebuilt the page. Show: the user asked to see the
// preview (a page, mode or layout chosen, the permanent preview switched
// on); only then does browser mode open the user's browser.
enum class PreviewRequest {
    Update,
    Show
};

// Owns the rebuilding of the page: Regenerate decides from the active page
// whether the page is rebuilt, RefreshPreview builds it in the chosen
// layout, WritePreview writes it to the preview file and shows it.
class RegenerationController : public QObject
{
    Q_OBJECT
public:
    // Follows the changes of the document: each setting as the settings
    // control table says, the field list and commands at once or soon.
    RegenerationController(PreviewView *view, const GenerationInputs &inputs, const ProgramFolders &folders,
                           QObject *parent = nullptr);

    // Rebuilds when "Quelltext" or "Vorschau" is active, or the permanent
    // preview is shown.
    void regenerate(PreviewRequest request = PreviewRequest::Update);
    // Asks for a regenerate once control is back in the event loop; several
    // requests meanwhile give one run, and a regenerate run before then
    // answers them.
    void requestRegenerate(PreviewRequest request = PreviewRequest::Update);
    void refreshPreview(PreviewRequest request = PreviewRequest::Update);
    // Writes preview.html and shows it in WebBrowser1 as the preview mode
    // says; with `showInBrowser` false the browser is left as it is (the
    // error page is about to take its place). The permanent preview, while
    // it is shown, loads it in any case. The user's browser opens when the
    // user asked for the preview either way.
    void writePreview(const QStringList &lines, bool showInBrowser = true);
    // The designer's "Browser-Vorschau": stores the arrangement on screen,
    // chooses the positioned layout, builds the page from it, shows it and
    // closes the designer.
    void designerPreview(PreviewRequest request = PreviewRequest::Show);
    // The window the Special layout builds its page through; without one
    // the page is built from the stored positions alone.
    void setDesigner(PositioningDesigner *designer) { m_designer = designer; }
    // Fills the status lines and writes the error page; shows it in place
    // of the preview when data are missing and the user wants it. True
    // when nothing is missing.
    bool runChecks();

    bool isPreviewPageActive() const;

    // A style sheet the user chose in this program: the preview uses it
    // without asking.
    void trustStyleSheet(const QString &path);

    void setPreviewMode(PreviewMode mode) { m_mode = mode; }
    PreviewMode previewMode() const { return m_mode; }
    // The layout the document chose ("Layout der Seite").
    PreviewLayout previewLayout() const;

    bool generationInProgress() const { return m_inProgress; }
    // How many pages were built since start: lets tests and benchmarks see
    // whether a change rebuilt the page.
    int generationCount() const { return m_count; }
    QString previewFile() const { return m_folders.preview + QStringLiteral("preview.html"); }
    QString errorPageFile() const { return m_folders.file(QStringLiteral("fehler.html")); }
    // How often the user's browser was asked to open the preview.
    int userBrowserOpenings() const { return m_userBrowserOpenings; }
    QStringList lastPage() const { return m_lastPage; }

    GenerationContext context() const;

private:
    // What the checks found: whether nothing is missing, and the error
    // page to show in WebBrowser1 (empty when none is to be shown).
    struct CheckOutcome
    {
        bool complete = true;
        QUrl errorPage;
    };
    // Fills the status lines and writes the error page.
    CheckOutcome checkDocument();
    void rememberPage(const QStringList &lines);
    // Copies a linked style sheet beside the preview; tells a problem once.
    void copyStyleSheet();
    // Whether the linked style sheet may go beside the preview: one in the
    // project's folder, one the user chose or agreed to; asks once for any
    // other.
    bool styleSheetTrusted(const QString &path);
    // The copies of style sheets beside the preview go when another
    // document comes.
    void forgetStyleSheets();
    void runDesignerPreview();
    void showPositionedPage(const PageResult &result);

    PreviewView *m_view;
    PositioningDesigner *m_designer = nullptr;
    const FormDocument &document() const { return m_inputs.document->document(); }

    GenerationInputs m_inputs;
    ProgramFolders m_folders;
    PreviewMode m_mode = PreviewMode::Internal;
    bool m_inProgress = false;
    bool m_requested = false;
    // A large page (in characters) is rebuilt and loaded when typing
    // pauses; the time of the last rebuild sets how long the pause is.
    static constexpr qsizetype LargePage = 256 * 1024;
    qsizetype m_lastPageSize = 0;
    qint64 m_lastRunMs = 0;
    QTimer m_debounce;
    PreviewRequest m_pendingRequest = PreviewRequest::Update;
    PreviewRequest m_runRequest = PreviewRequest::Update;
    bool m_writeFailed = false;
    QString m_styleSheetProblem;         // the last one told, so that it is told once
    QSet<QString> m_trustedStyleSheets;  // canonical paths, for this run
    QSet<QString> m_declinedStyleSheets; // for this document
    QString m_documentFile;              // the file of the document the declines are for
    bool m_askingStyleSheet = false;
    bool m_errorPageWriteFailed = false;
    int m_count = 0;
    int m_userBrowserOpenings = 0;
    QStringList m_lastPage;
    int m_pageVersion = 0; // makes each load of the preview a fresh one
};

} // namespace quorvant
